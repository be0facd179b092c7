# A Qt Test source's plain entries are refused by its compile, not only when CMake configures: a probe source that
# uses each of them (QTEST_MAIN, QTEST_APPLESS_MAIN, QTEST_GUILESS_MAIN, QTest::qExec) is compiled with the compile
# options of one of the tree's Qt Test programs; the compile must fail, naming PINVALE_QTEST_MAIN for each. (The
# tree's own Qt Test programs show that PINVALE_QTEST_MAIN compiles.) Called by CTest:
# cmake -DCXX=<compiler> -DOPTIONS=<the program's compile options> -DINCLUDES=<Qt's include folders>
#       -DWORK=<folder> -P check_qtest_main_refused.cmake
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY ${WORK})
set(probe ${WORK}/tst_probe.cpp)
file(WRITE ${probe} "#include <QObject>
class Probe : public QObject
{
private slots:
    void runs() { QVERIFY(true); }
};
QTEST_MAIN(Probe)
QTEST_APPLESS_MAIN(Probe)
QTEST_GUILESS_MAIN(Probe)
int runAll(int argc, char** argv) { Probe probe; return QTest::qExec(&probe, argc, argv); }
")
set(flags -std=c++20 -fsyntax-only -fPIC -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_TESTLIB_LIB)
foreach(dir IN LISTS INCLUDES)
  if(NOT dir STREQUAL "/usr/include")
    list(APPEND flags -I${dir})
  endif()
endforeach()
# An option grouped as "SHELL:-include <file>" is split as the build splits it.
set(options)
foreach(option IN LISTS OPTIONS)
  if(option MATCHES "^SHELL:(.*)$")
    separate_arguments(split UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND options ${split})
  else()
    list(APPEND options ${option})
  endif()
endforeach()
execute_process(COMMAND ${CXX} ${flags} ${options} ${probe} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(failed "")
if(code EQUAL 0)
  set(failed "compiled, though it runs its tests with Qt Test's plain entries\n")
endif()
foreach(refusal "QTEST_MAIN lets" "QTEST_APPLESS_MAIN lets" "QTEST_GUILESS_MAIN lets"
                "qExec_is_refused_use_PINVALE_QTEST_MAIN")
  string(FIND "${out}" "${refusal}" at)
  if(at EQUAL -1)
    string(APPEND failed "no refusal \"${refusal}\" naming PINVALE_QTEST_MAIN\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failed)
  message(FATAL_ERROR "${failed}${out}")
endif()
