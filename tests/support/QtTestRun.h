#pragma once

#include <QApplication>
#include <QTest>

class QObject;

namespace pinvale::test {

// Runs a Qt Test object's test functions the command line selects, as QTest::qExec does, and returns the
// program's exit code. A run in which none of the object's own test functions passed fails, saying why: a class
// whose test functions are no private slots (Qt Test then runs only initTestCase and cleanupTestCase) or whose every
// test skipped would otherwise leave its CTest entry green with nothing checked. A skip beside tests that passed
// stays allowed; listing the functions is no run.
int runQtTests(QObject* tests, int argc, char** argv);

} // namespace pinvale::test

// The entry of a Qt Test program in place of QTEST_MAIN, which lets a program that ran nothing pass: the same
// application set-up, then the object's tests through runQtTests.
#define PINVALE_QTEST_MAIN(TestObject)                                                                             \
    int main(int argc, char* argv[])                                                                               \
    {                                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                         \
        QTEST_MAIN_SETUP()                                                                                         \
        TestObject tests;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return pinvale::test::runQtTests(&tests, argc, argv);                                                      \
    }
