# Runs test programs with selections and checks each one's exit: a selection of no test must fail, a selection of a
# disabled or skipped test must not. Called by CTest: cmake -DPROBE=<selection_probe> -DQTEST=<a Qt Test program>
# -P check_selection.cmake
cmake_minimum_required(VERSION 3.20)
set(cases
  "0|${PROBE}"
  "0|${PROBE}|--gtest_filter=Probe.Runs"
  "0|${PROBE}|--gtest_filter=Probe.DISABLED_Off"
  "0|${PROBE}|--gtest_filter=Probe.Skips"
  "0|${PROBE}|--gtest_filter=Nope.*|--gtest_list_tests"
  "1|${PROBE}|--gtest_filter=Nope.*"
  "1|${PROBE}|--gtest_filter=Probe.Runs:-Probe.*"
  "0|${CMAKE_COMMAND}|-E|env|GTEST_TOTAL_SHARDS=3|GTEST_SHARD_INDEX=1|${PROBE}"
  "1|${CMAKE_COMMAND}|-E|env|GTEST_TOTAL_SHARDS=3|GTEST_SHARD_INDEX=2|${PROBE}"
  "1|${QTEST}|noSuchTestFunction")
set(failed "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts fails)
  execute_process(COMMAND ${parts} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(fails AND code EQUAL 0)
    string(APPEND failed "passed, though it selects no test: ${parts}\n${out}\n")
  elseif(NOT fails AND NOT code EQUAL 0)
    string(APPEND failed "failed (${code}), though it selects a test: ${parts}\n${out}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
