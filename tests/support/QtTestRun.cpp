#include "tests/support/QtTestRun.h"

#include "tests/support/LeakCheck.h"
#include "tests/support/TestTimeLimit.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace pinvale::test {
namespace {

bool isOwnTest(const QString& function)
{
    static const QStringList frame = {QStringLiteral("initTestCase"), QStringLiteral("cleanupTestCase")};
    return !frame.contains(function);
}

int qtTestsResult(QObject* tests, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    static const QStringList listing = {QStringLiteral("-functions"), QStringLiteral("-datatags"),
                                        QStringLiteral("-help"), QStringLiteral("--help")};
    for (const QString& flag : listing)
        if (arguments.contains(flag))
            return QTest::qExec(tests, arguments);

    // Besides the output asked for (the plain text on standard output unless one is named), the results go in TAP
    // form to a file of ours, read back for what passed and what skipped.
    const QTemporaryDir folder;
    const QString tap = folder.filePath(QStringLiteral("results.tap"));
    if (!arguments.contains(QStringLiteral("-o")))
        arguments << QStringLiteral("-o") << QStringLiteral("-,txt");
    arguments << QStringLiteral("-o") << tap + QStringLiteral(",tap");
    const int result = QTest::qExec(tests, arguments);
    if (result != 0)
        return result;

    QFile file(tap);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "The results of the run could not be read back from %s.\n", qPrintable(tap));
        return 1;
    }
    // "ok 3 - name(tag)" or "ok 4 - name() # SKIP reason".
    static const QRegularExpression line(QStringLiteral(R"(^ok \d+ - ([A-Za-z_][A-Za-z0-9_]*)\(.*?\)( # SKIP.*)?$)"));
    int passed = 0;
    QStringList skipped;
    for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch() || !isOwnTest(match.captured(1)))
            continue;
        if (match.captured(2).isEmpty())
            ++passed;
        else
            skipped << text;
    }
    if (passed > 0)
        return result;
    if (!skipped.isEmpty())
        std::fprintf(stderr, "Every selected test function of %s skipped: nothing was checked, so nothing passed.\n%s\n",
                     tests->metaObject()->className(), qPrintable(skipped.join(u'\n')));
    else
        std::fprintf(stderr,
                     "%s ran no test function of its own, so nothing passed (Qt Test runs only the private slots "
                     "as test functions).\n",
                     tests->metaObject()->className());
    return 1;
}

} // namespace

int runQtTests(QObject* tests, int argc, char** argv)
{
    // Qt Test's watchdog ends a test function that runs past this, naming it, with the stack; its own default (five
    // minutes) was the CTest entry's limit, which ends the program without a word.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(testTimeLimit().count()) * 1000));
    const int result = qtTestsResult(tests, argc, argv);
    checkLeaksBeforeExit();
    return result;
}

} // namespace pinvale::test
