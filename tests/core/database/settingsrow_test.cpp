/*
 * Tests the start-up handling of the single REGISTRY settings row: creating it with new-row values
 * or filling only its empty columns, loading it into SettingsFields under per-column rules, and
 * saving it back. Saves are checked against a second TDM connection to the same file. Only fields
 * that differ from the asRead copy reach the row, so another machine's committed changes survive,
 * and some values go to this machine's ini file instead. The stamp tests drive runSchemaStampSteps
 * with counting lambdas as the upgrade function and check when it runs, rolls back or waits. Each
 * test builds its own test::TestDatabase, but paths::iniFile() is one path shared by all of them.
 */
#include "core/database/DatabaseStartup.h"
#include "core/database/SettingsRow.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Empties REGISTRY so the next start-up step creates the row afresh.
void emptyRegistry(test::TestDatabase& db)
{
    // The streamed text appears only on failure, giving the database's own reason for a failed
    // delete.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM REGISTRY"))) << db.lastError().toStdString();
}

TEST(SettingsRow, NewRowGetsItsNewRowValues)
{
    test::TestDatabase db;
    emptyRegistry(db);
    SettingsFields fields;
    // With REGISTRY emptied, the call must insert the row and report a new install through fields.
    ASSERT_TRUE(createOrRepairSettingsRow(db.dm(), fields));
    EXPECT_TRUE(fields.this_is_new_install);
    struct Expect
    {
        const char* column;
        QVariant value;
    };
    // Values are compared as strings, so integer and text columns use one check: a stored 1 and
    // QVariant(1) both give "1".
    const Expect expected[] = {
        {"FACILID", 1},       {"EVENTIDX", -1},     {"GAMEIDX", 0},       {"CARDTYPE", 1},
        {"BOARDLINES", 1},    {"SCORED1", QStringLiteral("Provided by Brodmark-VYX Pinvale")},
        {"SCORED3", QStringLiteral("0")}, {"SCORED4", QStringLiteral("50")}, {"LMARGIN", 25}, {"TMARGIN", 50},
        {"SBLABELS", 2},      {"BGCOLOR", 10789024}, {"BFONT", QStringLiteral("Arial")}, {"BNSIZE", 72},
        {"BNHEIGHT", 4},      {"BSIZE3", 72},       {"GAPTIME", 80},      {"DEMOCOUNT", 2},
        {"D18", 799},         {"AUTODELETE", 10},   {"AUTODAYS", 180},    {"CERTNO", -1},
        {"FORCE_LNF", 1},     {"ROUNDROB", 6},      {"TEECOLOR", 1},      {"LBSSPEED", 20},
        {"KEEP_LAST", 20},    {"HI_THROW", 12},     {"LO_THROW", 0},      {"QUAD_B", 3},
        {"PAR", -1},          {"EAGLE", -3},        {"D_EAGLE", -3},
    };
    for (const Expect& e : expected) {
        const QVariant stored = db.scalar(QStringLiteral("SELECT %1 FROM REGISTRY").arg(QLatin1String(e.column)));
        EXPECT_EQ(stored.toString(), e.value.toString()) << e.column;
    }
    // Creation adds exactly one row, so every SELECT here reads that row.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY")).toInt(), 1);
}

TEST(SettingsRow, ExistingRowGetsRepairValuesOnlyWhereEmpty)
{
    test::TestDatabase db;
    // PAR gets a non-empty 7 to show that repair leaves filled columns alone. The NULLs show that
    // repair values can differ from new-row values: HI_THROW is repaired to 10, while a new row
    // gets 12.
    ASSERT_TRUE(db.exec(QStringLiteral(
        "UPDATE REGISTRY SET HI_THROW = NULL, KEEP_LAST = NULL, PAR = 7, FORCE_LNF = NULL, SPONSOR_IDX = NULL")));
    SettingsFields fields;
    ASSERT_TRUE(createOrRepairSettingsRow(db.dm(), fields));
    // An existing row, even one with empty columns, is not a new install.
    EXPECT_FALSE(fields.this_is_new_install);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT HI_THROW FROM REGISTRY")).toInt(), 10);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT KEEP_LAST FROM REGISTRY")).toInt(), 20);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PAR FROM REGISTRY")).toInt(), 7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FORCE_LNF FROM REGISTRY")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SPONSOR_IDX FROM REGISTRY")).toInt(), 0);
}

// name becomes the gtest parameter name, assignment is placed after "UPDATE REGISTRY SET", and
// check runs on the loaded fields.
struct LoadCase
{
    const char* name;
    const char* assignment;
    std::function<void(const SettingsFields&)> check;
};

class SettingsLoadRules : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(SettingsLoadRules, LoadsWithItsRule)
{
    test::TestDatabase db;
    // The assignment is inserted as SQL text, so each case must be a complete SET clause such as
    // "BNHEIGHT = 0".
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET %1").arg(QLatin1String(GetParam().assignment))))
        << db.lastError().toStdString();
    SettingsFields fields;
    ASSERT_TRUE(loadSettings(db.dm(), fields));
    GetParam().check(fields);
}

// The AUTODELETE cases show that 1 sets only autodelete, 10 sets only pdf_verbose, 11 sets both
// and 0 sets neither. Zero BNHEIGHT, SBLABELS and BOARDLINES load as 4, 3 and 2. DISPROUND 1 gives
// otcolor 0, while 5 passes through. Empty columns load their defaults.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsLoadRules,
    ::testing::Values(
        LoadCase{"autodelete_11", "AUTODELETE = 11",
                 [](const SettingsFields& f) { EXPECT_TRUE(f.autodelete); EXPECT_TRUE(f.pdf_verbose); }},
        LoadCase{"autodelete_1", "AUTODELETE = 1",
                 [](const SettingsFields& f) { EXPECT_TRUE(f.autodelete); EXPECT_FALSE(f.pdf_verbose); }},
        LoadCase{"autodelete_0", "AUTODELETE = 0",
                 [](const SettingsFields& f) { EXPECT_FALSE(f.autodelete); EXPECT_FALSE(f.pdf_verbose); }},
        LoadCase{"autodelete_10", "AUTODELETE = 10",
                 [](const SettingsFields& f) { EXPECT_FALSE(f.autodelete); EXPECT_TRUE(f.pdf_verbose); }},
        LoadCase{"bnheight_0", "BNHEIGHT = 0", [](const SettingsFields& f) { EXPECT_EQ(f.bnheight, 4); }},
        LoadCase{"sblabels_0", "SBLABELS = 0", [](const SettingsFields& f) { EXPECT_EQ(f.sblabels, 3); }},
        LoadCase{"boardlines_0", "BOARDLINES = 0", [](const SettingsFields& f) { EXPECT_EQ(f.boardlines, 2); }},
        LoadCase{"dispround_1", "DISPROUND = 1", [](const SettingsFields& f) { EXPECT_EQ(f.otcolor, 0); }},
        LoadCase{"dispround_5", "DISPROUND = 5", [](const SettingsFields& f) { EXPECT_EQ(f.otcolor, 5); }},
        LoadCase{"scored4_empty", "SCORED4 = NULL", [](const SettingsFields& f) { EXPECT_EQ(f.scored4, "50"); }},
        LoadCase{"force_lnf_empty", "FORCE_LNF = NULL", [](const SettingsFields& f) { EXPECT_EQ(f.force_lnf, 1); }},
        LoadCase{"sponsor_empty", "SPONSOR_IDX = NULL", [](const SettingsFields& f) { EXPECT_EQ(f.sponsor_id, 0); }},
        LoadCase{"teecolor_0", "TEECOLOR = 0", [](const SettingsFields& f) { EXPECT_FALSE(f.dispteecolor); }},
        LoadCase{"lbsspeed_empty", "LBSSPEED = NULL", [](const SettingsFields& f) { EXPECT_EQ(f.finmin, 20); }},
        LoadCase{"lbsspeed_stored", "LBSSPEED = 35", [](const SettingsFields& f) { EXPECT_EQ(f.finmin, 35); }},
        LoadCase{"reportdir", "REPORTDIR = '/tmp/r'", [](const SettingsFields& f) { EXPECT_EQ(f.reportdir, "/tmp/r"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsRow, SaveWritesOnlyWhatThisMachineChangedWithTheirEncoding)
{
    test::TestDatabase db;
    // LBP1COLOR is emptied and LBFONT2COLOR set to 5. After the save, LBP1COLOR holds a value that
    // this test never assigns, while LBFONT2COLOR keeps 5.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET LBP1COLOR = NULL, LBFONT2COLOR = 5")));
    // The setup is committed before loading so the loaded fields and asRead match the stored row.
    ASSERT_TRUE(db.dm().commitRetaining());
    SettingsFields fields;
    ASSERT_TRUE(loadSettings(db.dm(), fields));
    // asRead is the base copy: a field is written only where fields differs from it.
    SettingsFields asRead = fields;

    // Another machine changes the theme and the first board line meanwhile.
    TDM other(QStringLiteral("other-machine"));
    // The second connection uses the SYSDBA user with an empty password.
    ASSERT_TRUE(other.open(db.file(), QStringLiteral("SYSDBA"), QString()));
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE REGISTRY SET DEMOCOUNT = 4, SCORED1 = 'theirs', D18 = 900")));
    ASSERT_TRUE(other.commitRetaining());
    ASSERT_TRUE(db.dm().commitRenewing()); // one machine alone works in one snapshot; the next one sees the change

    fields.autodelete = true;
    fields.pdf_verbose = false;
    fields.eventidx = 4;
    fields.scored2 = QStringLiteral("O'Brien's club"); // quotes travel as bound values
    fields.dispteecolor = false;
    // The row's D18 is 900 after the other machine's update, and it must still read 900 after the
    // save.
    fields.d18 = 799; // the stamp in memory is never written
    QString error;
    // The expected AUTODELETE of 1 follows from autodelete true and pdf_verbose false.
    ASSERT_TRUE(saveSettings(db.dm(), fields, asRead, &error)) << error.toStdString();
    const auto stored = [&db](const char* column) {
        return db.scalar(QStringLiteral("SELECT %1 FROM REGISTRY").arg(QLatin1String(column)));
    };
    EXPECT_EQ(stored("AUTODELETE").toInt(), 1);
    EXPECT_EQ(stored("EVENTIDX").toInt(), 4);
    EXPECT_EQ(stored("SCORED2").toString(), fields.scored2);
    EXPECT_EQ(stored("TEECOLOR").toInt(), 0);
    EXPECT_EQ(stored("LBP1COLOR").toInt(), 15793151);
    EXPECT_EQ(stored("LBFONT2COLOR").toInt(), 5);
    // DEMOCOUNT, SCORED1 and D18 equal their asRead values in fields, so the save does not touch
    // them.
    EXPECT_EQ(stored("DEMOCOUNT").toInt(), 4) << "another machine's change stays";
    EXPECT_EQ(stored("SCORED1").toString(), QStringLiteral("theirs"));
    EXPECT_EQ(stored("D18").toInt(), 900);

    // What was saved counts as read: a later save without changes leaves the other machine's new value.
    ASSERT_TRUE(other.commitRenewing());
    // fields.eventidx is still 4, which differs from the value first read. Leaving 9 in place
    // therefore depends on the first save having updated asRead.
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE REGISTRY SET EVENTIDX = 9")));
    ASSERT_TRUE(other.commitRetaining());
    ASSERT_TRUE(db.dm().commitRenewing());
    ASSERT_TRUE(saveSettings(db.dm(), fields, asRead, &error)) << error.toStdString();
    EXPECT_EQ(stored("EVENTIDX").toInt(), 9);

    // A fresh load decodes the stored AUTODELETE of 1 back into the two flags.
    SettingsFields again;
    ASSERT_TRUE(loadSettings(db.dm(), again));
    EXPECT_TRUE(again.autodelete);
    EXPECT_FALSE(again.pdf_verbose);
}

TEST(SettingsRow, ThisMachinesOwnChoicesLiveInItsIniFile)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET LMARGIN = 30, REPORTDIR = '/shared/reports'")));
    ASSERT_TRUE(db.dm().commitRetaining());
    SettingsFields fields;
    ASSERT_TRUE(loadSettings(db.dm(), fields));
    EXPECT_EQ(fields.lmargin, 30) << "the row's value serves until this machine has its own";
    EXPECT_EQ(fields.reportdir, QStringLiteral("/shared/reports"));

    SettingsFields asRead = fields;
    fields.lmargin = 40;
    fields.reportdir = QStringLiteral("/home/desk/reports");
    fields.lboarddir = QStringLiteral("/home/desk/boards");
    QString error;
    // lmargin and reportdir change here, yet the row keeps 30 and "/shared/reports", so these
    // values are stored outside the row.
    ASSERT_TRUE(saveSettings(db.dm(), fields, asRead, &error)) << error.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LMARGIN FROM REGISTRY")).toInt(), 30);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT REPORTDIR FROM REGISTRY")).toString(), QStringLiteral("/shared/reports"));

    // Another machine changing the row's values does not move this machine's.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET LMARGIN = 10, TMARGIN = 11")));
    SettingsFields again;
    ASSERT_TRUE(loadSettings(db.dm(), again));
    EXPECT_EQ(again.lmargin, 40);
    // The row now holds TMARGIN 11, but the load gives 50, so after a save this machine's value
    // comes from its ini file.
    EXPECT_EQ(again.tmargin, 50) << "an unchanged value is kept as this machine read it";
    EXPECT_EQ(again.reportdir, fields.reportdir);
    EXPECT_EQ(again.lboarddir, fields.lboarddir);
}

// A pinvale.ini that cannot be written is told with the file and the system's reason; the row is saved.
TEST(SettingsRow, AnIniFileThatCannotBeWrittenSaysWhy)
{
    test::TestDatabase db;
    SettingsFields fields;
    ASSERT_TRUE(loadSettings(db.dm(), fields));
    SettingsFields asRead = fields;
    fields.lmargin = 44;
    fields.eventidx = 7;
    // Any earlier ini file is removed, and a directory is made at its path so the write must fail.
    QFile::remove(paths::iniFile());
    ASSERT_TRUE(QDir().mkpath(paths::iniFile())); // a folder where the file belongs
    QString error;
    // The save returns false for the ini failure, yet the REGISTRY write still goes through.
    EXPECT_FALSE(saveSettings(db.dm(), fields, asRead, &error));
    EXPECT_TRUE(error.contains(paths::iniFile())) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": Is a directory."))) << error.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT EVENTIDX FROM REGISTRY")).toInt(), 7) << "the shared row is saved";
}

TEST(SettingsRow, OlderRowWithoutOptionalColumnsLoadsAndSaves)
{
    test::TestDatabase db;
    // The columns are dropped one by one, and each drop must succeed before the next.
    for (const char* column : {"SPONSOR_IDX", "TEECOLOR", "LBSSPEED", "REPORTDIR", "LBOARDDIR", "LBP1COLOR"})
        ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE REGISTRY DROP %1").arg(QLatin1String(column))));
    ASSERT_TRUE(db.dm().commitRetaining());
    SettingsFields fields;
    // Repair runs first, as at start-up, and must not fail on the missing columns.
    ASSERT_TRUE(createOrRepairSettingsRow(db.dm(), fields));
    ASSERT_TRUE(loadSettings(db.dm(), fields));
    EXPECT_EQ(fields.sponsor_id, 0);
    EXPECT_TRUE(fields.reportdir.isEmpty());
    EXPECT_TRUE(fields.dispteecolor) << "without the column the option keeps its start value";
    SettingsFields asRead = fields;
    fields.sponsor_id = 3;
    fields.finmin = 30;
    fields.dispteecolor = false;
    fields.gaptime = 90;
    QString error;
    // Changes to fields whose columns are gone must not make the save fail, and GAPTIME, which
    // still exists, is stored.
    EXPECT_TRUE(saveSettings(db.dm(), fields, asRead, &error)) << error.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GAPTIME FROM REGISTRY")).toInt(), 90);
}

TEST(SchemaStamp, UpgradeRunsBelowTheCurrentStampAndMovesIt)
{
    test::TestDatabase db;
    SettingsFields fields;
    fields.d18 = 799;
    int calls = 0;
    // A stamp of 799 is below kStampCurrent, so the callback runs once. Its progress value is set
    // but not checked here.
    const StampOutcome outcome = runSchemaStampSteps(db.dm(), fields, [&](TDM&, int& progress, QString*) {
        ++calls;
        progress = 6;
        return true;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(outcome.upgraded);
    EXPECT_EQ(fields.d18, kStampCurrent);

    // fields.d18 is now kStampCurrent. Any call would raise calls, so staying at 1 shows the
    // callback was skipped.
    runSchemaStampSteps(db.dm(), fields, [&](TDM&, int&, QString*) { return ++calls > 0; });
    EXPECT_EQ(calls, 1) << "a current database is not upgraded at start";
}

TEST(SchemaStamp, FailedUpgradeRollsBackItsStepAndKeepsTheStamp)
{
    test::TestDatabase db;
    SettingsFields fields;
    fields.d18 = 800;
    // The callback writes to a table that does not exist, changes GAMEIDX and reports failure. The
    // assertions below show that the change is rolled back and that outcome.progress carries the
    // callback's 2.
    const StampOutcome outcome = runSchemaStampSteps(db.dm(), fields, [](TDM& dm, int& progress, QString* error) {
        dm.exec(QStringLiteral("INSERT INTO ROSTER_MISSING VALUES (1)"));
        dm.exec(QStringLiteral("UPDATE REGISTRY SET GAMEIDX = 42"));
        progress = 2;
        *error = QStringLiteral("step 3 failed");
        return false;
    });
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.progress, 2);
    EXPECT_EQ(fields.d18, 800);
    EXPECT_NE(db.scalar(QStringLiteral("SELECT GAMEIDX FROM REGISTRY")).toInt(), 42);
}

TEST(SchemaStamp, TheUpgradeWaitsWhileAnotherAttachmentIsOpenAndTheStoredStampOnlyRises)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET D18 = 799")));
    ASSERT_TRUE(db.dm().commitRetaining());
    int calls = 0;
    // Returning ++calls > 0 always succeeds while counting every call.
    const SchemaUpgradeFn upgrade = [&calls](TDM&, int&, QString*) { return ++calls > 0; };
    {
        // The second attachment lives only inside this block, so it is closed before the upgrade
        // below.
        TDM other(QStringLiteral("other-machine"));
        ASSERT_TRUE(other.open(db.file(), QStringLiteral("SYSDBA"), QString()));
        SettingsFields fields;
        fields.d18 = 799;
        const StampOutcome outcome = runSchemaStampSteps(db.dm(), fields, upgrade);
        EXPECT_TRUE(outcome.waitsForOthers);
        EXPECT_EQ(outcome.error, kUpgradeWaitsMessage);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(fields.d18, 799);
    }
    SettingsFields alone;
    alone.d18 = 799;
    // With only this connection attached, the same stamp of 799 now upgrades.
    EXPECT_TRUE(runSchemaStampSteps(db.dm(), alone, upgrade).upgraded);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent) << "stored with the upgrade's commit";

    // A stamp above this version's (a newer program's) is never set back.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE REGISTRY SET D18 = 900")));
    SettingsFields behind;
    behind.d18 = 700;
    // fields.d18 of 700 is below the stored 900, but the stored stamp must not drop.
    runSchemaStampSteps(db.dm(), behind, upgrade);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), 900);
}

TEST(SchemaStamp, OldDatabaseGetsLeagueParams)
{
    test::TestDatabase db;
    // Dropping LEAGPARAMS makes the database look like one from before that table.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE LEAGPARAMS")));
    ASSERT_TRUE(db.dm().commitRetaining());
    SettingsFields fields;
    fields.d18 = 700;
    runSchemaStampSteps(db.dm(), fields, [](TDM&, int&, QString*) { return true; });
    // The callback does nothing, so only the stamp steps can bring back LEAGPARAMS. A valid count
    // shows the table exists again.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGPARAMS")).isValid());
    EXPECT_EQ(fields.d18, kStampCurrent);
}

TEST(OrphanRows, OnlyRowsWithoutRoundAndPlayerGo)
{
    test::TestDatabase db;
    // PLYERID and RNDNO are bound parameters, so QVariant() stores NULL.
    const QString insert = QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, DUMMY) "
                                          "VALUES ('2026-05-01', 1, ?, ?, 0, 1)");
    ASSERT_TRUE(db.exec(insert, {QVariant(), QVariant()})) << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(insert, {QVariant(), 1}));
    ASSERT_TRUE(db.exec(insert, {7, QVariant()}));
    ASSERT_TRUE(removeOrphanScoreRows(db.dm()));
    // Of the three rows, only the one with no player and no round is removed, which leaves 2.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES")).toInt(), 2);
}

} // namespace
