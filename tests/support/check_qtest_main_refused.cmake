# A Qt Test source's plain entries are refused by the compile itself, not only when CMake configures: a small
# project with one Qt Test source under the tree's rule is configured while the source uses PINVALE_QTEST_MAIN,
# then the source is changed to each plain entry and built without configuring again; each build must fail naming
# PINVALE_QTEST_MAIN. (The tree's own Qt Test programs show that PINVALE_QTEST_MAIN compiles.)
# Called by CTest:
# cmake -DSOURCE=<tree> -DWORK=<folder> -DGENERATOR=<generator> -DCXX=<compiler> -DQT6_DIR=<Qt6_DIR>
#       -P check_qtest_main_refused.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src)
file(WRITE ${WORK}/src/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)
project(qtest_entry_probe CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
include(${SOURCE}/tests/support/QtTestRefusal.cmake)
add_library(tst_probe OBJECT tst_probe.cpp)
target_include_directories(tst_probe PRIVATE ${SOURCE})
target_link_libraries(tst_probe PRIVATE Qt6::Test Qt6::Widgets)
pinvale_refuse_plain_qtest_main(tst_probe)
")

function(write_probe entry)
  file(WRITE ${WORK}/src/tst_probe.cpp "#include \"tests/support/QtTestRun.h\"
#include <QObject>
class Probe : public QObject
{
    Q_OBJECT
private slots:
    void runs() { QVERIFY(true); }
};
${entry}
#include \"tst_probe.moc\"
")
endfunction()

write_probe("PINVALE_QTEST_MAIN(Probe)")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${QT6_DIR} -DCMAKE_AUTOMOC=ON
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the probe project did not configure:\n${out}")
endif()

set(failed "")
foreach(entry "QTEST_MAIN(Probe)" "QTEST_APPLESS_MAIN(Probe)" "QTEST_GUILESS_MAIN(Probe)"
              "int main(int argc, char** argv) { Probe p; return QTest::qExec(&p, argc, argv); }")
  write_probe("${entry}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(code EQUAL 0)
    string(APPEND failed "compiled, though it runs the tests with ${entry}\n")
  elseif(NOT out MATCHES "PINVALE_QTEST_MAIN")
    string(APPEND failed "refused ${entry} without naming PINVALE_QTEST_MAIN:\n${out}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
