// import-members DB FILE: runs the member import of FILE into DB and prints the result list and the counts as
// the import dialog shows them.
#include "members/import/ImportSession.h"
#include "tests/tools/ToolSupport.h"

#include <QCoreApplication>

using namespace pinvale;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("import-members"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Anything but DB and FILE prints the usage and exits with 1.
    if (args.size() != 2)
        return tools::fail(QStringLiteral("usage: import-members DB FILE"));

    TDM dm;
    QString error;
    // A database that cannot be opened exits with kDatabaseError rather than the usage code.
    if (!tools::openDatabase(dm, args[0], false, &error))
        return tools::fail(error, tools::kDatabaseError);

    ImportSession session(dm, ImportOptions{});
    QString view;
    // The file is read and checked here, before any row is written; a malformed file stops the run
    // at this point.
    if (!session.choose(args[1], &view, &error))
        return tools::fail(QStringLiteral("cannot read \"%1\": %2").arg(args[1], error));
    const auto outcome = session.runImport(&error);
    if (!outcome)
        return tools::fail(QStringLiteral("cannot import \"%1\": %2").arg(args[1], error));
    // An outcome can carry a failure, as when the database fills part-way; its text then takes the
    // place of the result list, which is not printed.
    if (!outcome->failure.isEmpty())
        return tools::fail(QStringLiteral("\"%1\": %2").arg(args[1], outcome->failure));
    session.close();

    tools::printLine({QStringLiteral("kind"), QStringLiteral("text")});
    tools::printLine({QStringLiteral("heading"), outcome->heading(true)});
    for (const QString& line : outcome->lines)
        tools::printLine({QStringLiteral("result"), line});
    tools::printLine({QStringLiteral("counts"), outcome->countsText()});
    tools::printLine({QStringLiteral("added"), QString::number(outcome->added)});
    tools::printLine({QStringLiteral("updated"), QString::number(outcome->updated)});
    tools::printLine({QStringLiteral("errors"), QString::number(outcome->errors)});
    tools::printLine({QStringLiteral("skipped"), QString::number(outcome->skipped)});
    tools::printLine({QStringLiteral("lines read"), QString::number(outcome->linesRead)});
    QString closeError;
    // The database is closed only after the lines are printed, so a failure here exits with
    // kDatabaseError after a complete list.
    if (!dm.close(&closeError))
        return tools::fail(closeError, tools::kDatabaseError);
    return 0;
}
