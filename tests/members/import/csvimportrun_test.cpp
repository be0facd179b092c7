// The run both comma-delimited imports share: which lines reach the import, and what a run that cannot start does.
#include "core/database/TDM.h"
#include "core/util/CsvFile.h"
#include "members/import/CsvImportRun.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// An import that stores each line's first field as a flight name and takes lines starting "Team" for headings.
class RecordingImport
{
public:
    // Holds the database by reference, so the database must outlive this object and the steps it
    // builds.
    explicit RecordingImport(test::TestDatabase& db) : m_db(db) {}

    // prepare counts its calls and returns prepareSucceeds. importLine records field 0 and inserts
    // a FLIGHTS row, with the running count mod 10 as the flight, so the test can count the rows
    // that were committed.
    CsvImportSteps steps(bool withHeadings)
    {
        // The lambdas capture this, so the RecordingImport must outlive any run that uses the
        // steps.
        CsvImportSteps steps{.prepare = [this] { ++prepared; return prepareSucceeds; },
                             .isHeading = {},
                             .importLine = [this](const csv::Record& record) {
                                 imported << record.field(0);
                                 test::run(m_db, QStringLiteral("INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, "
                                                                "NAME) VALUES ('2026-05-01', 1, ?, ?)"),
                                           {QString::number(imported.size() % 10), record.field(0)});
                             },
                             .imported = QStringLiteral("players")};
        // isHeading stays empty without headings, and then no line is treated as a heading.
        if (withHeadings)
            steps.isHeading = [](const csv::Record& record) { return record.field(0).startsWith(QLatin1String("Team")); };
        return steps;
    }

    int prepared = 0;
    bool prepareSucceeds = true;
    QStringList imported;

private:
    test::TestDatabase& m_db;
};

// The six lines are ",,", "Team,Name", "Ann,x", an empty line, "Teamster,y" and "Bob,z". With
// headings, the line of empty fields, the heading and the blank line are skipped, making 3;
// "Teamster" is imported because it is not the first line with text. Without headings, only the 2
// lines with no text are skipped.
TEST(CsvImportRun, OnlyTheFirstLineWithTextMayBeAHeading)
{
    const QByteArray file = ",,\nTeam,Name\nAnn,x\n\nTeamster,y\nBob,z\n";
    struct Case
    {
        const char* name;
        bool withHeadings;
        QStringList imported;
        int skipped;
    };
    const Case cases[] = {
        {"a heading after blank lines is skipped; a later line like it is not", true, {"Ann", "Teamster", "Bob"}, 3},
        {"an import without headings takes every line with text", false, {"Team", "Ann", "Teamster", "Bob"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db;
        RecordingImport import(db);
        ImportOutcome outcome;
        runCsvImport(db.dm(), file, import.steps(c.withHeadings), outcome);
        EXPECT_EQ(import.imported, c.imported);
        EXPECT_EQ(outcome.linesRead, 6);
        EXPECT_EQ(outcome.skipped, c.skipped);
        EXPECT_EQ(outcome.lines, c.withHeadings ? QStringList{"Skipped: heading line 2"} : QStringList{});
        EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
        // The row count after rolling back equals the imports, which shows that runCsvImport
        // committed each inserted row itself.
        db.dm().rollbackRetaining(); // only what was committed stays
        EXPECT_EQ(db.dm().scalar(QStringLiteral("SELECT COUNT(*) FROM FLIGHTS")).toInt(), c.imported.size());
    }
}

// An unclosed quote marks the file malformed before prepare is ever called. A prepare that fails
// stops the run before any line is read.
TEST(CsvImportRun, AFileThatCannotBeReadOrARunNotReadyImportsNothing)
{
    test::TestDatabase db;
    RecordingImport import(db);
    ImportOutcome malformed;
    runCsvImport(db.dm(), "Ann,\"open quote\nBob,x\n", import.steps(true), malformed);
    EXPECT_TRUE(malformed.malformed);
    EXPECT_FALSE(malformed.failure.isEmpty());
    EXPECT_EQ(import.prepared, 0) << "nothing is made ready for a file that cannot be read";

    import.prepareSucceeds = false;
    ImportOutcome notReady;
    runCsvImport(db.dm(), "Ann,x\n", import.steps(true), notReady);
    EXPECT_EQ(import.prepared, 1);
    EXPECT_TRUE(import.imported.isEmpty());
    EXPECT_EQ(notReady.linesRead, 0);
    EXPECT_FALSE(notReady.malformed);
}

} // namespace
} // namespace pinvale
