# Qt Test sources are compiled with QtTestGuard.h ahead of their own text, so that every compile of one, an
# incremental build's too, refuses Qt Test's plain entries (QTEST_MAIN and its kin, QTest::qExec) naming
# PINVALE_QTEST_MAIN.
set(PINVALE_QTEST_GUARD ${CMAKE_CURRENT_LIST_DIR}/QtTestGuard.h)

function(pinvale_refuse_plain_qtest_main target)
  target_compile_options(${target} PRIVATE -include ${PINVALE_QTEST_GUARD})
endfunction()
