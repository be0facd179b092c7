# Runs test programs with selections and checks each one's exit: a run in which no selected test passed must fail
# (a selection of no test, of disabled tests only, of tests that all skipped, a Qt Test class whose test functions
# are no private slots); a run with a passing test beside a disabled or skipped one must not. Called by CTest:
# cmake -DPROBE=<selection_probe> -DQTPROBE=<qtest_selection_probe> -DQTEST=<a Qt Test program of the tree>
#       -P check_selection.cmake
cmake_minimum_required(VERSION 3.20)
set(shards ${CMAKE_COMMAND}|-E|env|GTEST_TOTAL_SHARDS=3)
set(cases
  "0|${PROBE}"
  "0|${PROBE}|--gtest_filter=Probe.Runs"
  "0|${PROBE}|--gtest_filter=Probe.Runs:Probe.Skips"
  "1|${PROBE}|--gtest_filter=Probe.DISABLED_Off"
  "1|${PROBE}|--gtest_filter=Probe.Skips"
  "1|${PROBE}|--gtest_filter=Probe.Skips:Probe.DISABLED_Off"
  "0|${PROBE}|--gtest_filter=Nope.*|--gtest_list_tests"
  "1|${PROBE}|--gtest_filter=Nope.*"
  "1|${PROBE}|--gtest_filter=Probe.Runs:-Probe.*"
  "0|${shards}|GTEST_SHARD_INDEX=0|${PROBE}"
  "1|${shards}|GTEST_SHARD_INDEX=1|${PROBE}"
  "1|${shards}|GTEST_SHARD_INDEX=2|${PROBE}"
  "0|${QTPROBE}"
  "0|${QTPROBE}|runs"
  "1|${QTPROBE}|skips"
  "0|${QTPROBE}|-functions"
  "1|${CMAKE_COMMAND}|-E|env|PROBE_PUBLIC_SLOTS=1|${QTPROBE}"
  "1|${QTEST}|noSuchTestFunction")
set(failed "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts fails)
  execute_process(COMMAND ${parts} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(fails AND code EQUAL 0)
    string(APPEND failed "passed, though no selected test passed: ${parts}\n${out}\n")
  elseif(NOT fails AND NOT code EQUAL 0)
    string(APPEND failed "failed (${code}), though a selected test passed: ${parts}\n${out}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
