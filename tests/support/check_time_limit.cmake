# A test that never ends is ended by its own program within the time limit, which names the test and prints the
# stack of the thread it waited on: a GoogleTest probe and a Qt Test probe, each with a limit of 3 s. Called by
# CTest: cmake -DPROBE=<selection_probe> -DQTPROBE=<qtest_selection_probe> -P check_time_limit.cmake
cmake_minimum_required(VERSION 3.20)
set(failed "")
# case: what to run | what its output must hold, as regular expressions separated by "&"
set(cases
  "${PROBE}|--gtest_also_run_disabled_tests|--gtest_filter=Probe.DISABLED_WaitsForEver#Probe.DISABLED_WaitsForEver did not finish within its time limit of 3 s&The stack of the thread that runs the tests&Probe_DISABLED_WaitsForEver_Test::TestBody&Probe.DISABLED_WaitsForEver: FAILED \\(time limit\\)"
  "${CMAKE_COMMAND}|-E|env|PROBE_HANG=1|${QTPROBE}|waitsForEver#waitsForEver\\(\\)&[Tt]est function timed out&ProbeQtTests::waitsForEver")
foreach(case IN LISTS cases)
  string(REPLACE "#" ";" halves "${case}")
  list(GET halves 0 command)
  list(GET halves 1 expected)
  string(REPLACE "|" ";" command "${command}")
  string(REPLACE "&" ";" expected "${expected}")
  # The probe's own limit is 3 s; this bound only keeps a probe that is not ended from hanging the check.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PINVALE_TEST_TIME_LIMIT=3 --unset=QTEST_FUNCTION_TIMEOUT ${command}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 200)
  if(code EQUAL 0 OR NOT code MATCHES "^[0-9]+$")
    string(APPEND failed "was not ended by its time limit (${code}): ${command}\n${out}\n")
    continue()
  endif()
  foreach(pattern IN LISTS expected)
    if(NOT out MATCHES "${pattern}")
      string(APPEND failed "ended (${code}) without saying \"${pattern}\": ${command}\n${out}\n")
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
