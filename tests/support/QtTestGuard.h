#pragma once

// Compiled ahead of every Qt Test source (QtTestRefusal.cmake): Qt Test's own entries let a program in which no
// test function ran pass (a class whose test functions are no private slots runs only initTestCase and
// cleanupTestCase), so they do not compile here. PINVALE_QTEST_MAIN (QtTestRun.h) is the entry to use.
#include <QTest>

#undef QTEST_MAIN
#undef QTEST_APPLESS_MAIN
#undef QTEST_GUILESS_MAIN
#define PINVALE_REFUSED_QTEST_ENTRY(entry)                                                                         \
    static_assert(false, entry " lets a Qt Test program that ran nothing pass: use PINVALE_QTEST_MAIN "          \
                               "(tests/support/QtTestRun.h)");
#define QTEST_MAIN(TestObject) PINVALE_REFUSED_QTEST_ENTRY("QTEST_MAIN")
#define QTEST_APPLESS_MAIN(TestObject) PINVALE_REFUSED_QTEST_ENTRY("QTEST_APPLESS_MAIN")
#define QTEST_GUILESS_MAIN(TestObject) PINVALE_REFUSED_QTEST_ENTRY("QTEST_GUILESS_MAIN")

// QTest::qExec passes a run that ran nothing as well: a call of it names what to use instead (QtTestRun.h).
#define qExec qExec_is_refused_use_PINVALE_QTEST_MAIN_or_test_runQtTests
