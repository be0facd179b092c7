/*
 * Checks the schema upgrade that brings an older database file to the current structure, stamp,
 * data repairs and object bodies. makeOldDatabase writes a file in an old shape from the table
 * catalogue, leaving out what the upgrade adds. runDatabaseStartup must then carry it through all
 * six steps and end with the column types a new database has. Other tests start from a current
 * database, wind parts of it back, and call updateDB, upgradeFromTheVersionBefore,
 * runSchemaStampSteps or keepOneSettingsRow directly. The failure tests check that a failing step
 * is rolled back while earlier steps stay, that a column the engine will not drop is reported
 * without stopping the upgrade, and that a held settings-row lock is named in the error.
 */
#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/SchemaUpgrade.h"
#include "core/database/SettingsKey.h"
#include "core/database/SettingsRow.h"
#include "core/database/TableCatalogue.h"
#include "core/util/AppPaths.h"
#include "tests/core/database/PostingField.h"
#include "tests/core/database/VersionBefore.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// The body an object's current text gives it, as the catalogue keeps it: from its first DECLARE or BEGIN on.
QString objectBody(const QString& name)
{
    // The multiline option lets ^ match at any line start, so the slice begins at the first line
    // opening with DECLARE VARIABLE or BEGIN. The header and its parameters are cut off, and only
    // the body is compared.
    const QString text = databaseObject(name).text;
    static const QRegularExpression start(QStringLiteral(R"(^(DECLARE VARIABLE|BEGIN)\b)"),
                                          QRegularExpression::MultilineOption);
    return text.mid(text.indexOf(start)).trimmed();
}

// Reads a column's declared length in characters from the system tables, matching names as stored
// in upper case. A column that is not found reads as 0.
int columnLength(TDM& dm, const char* table, const char* column)
{
    return dm.scalar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                    "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
                     {QString::fromLatin1(table), QString::fromLatin1(column)})
        .toInt();
}

// Executes and commits one statement, so each statement is committed before the next one runs. A
// failure is marked with the statement and the error, and the result is returned so callers can
// also assert on it.
bool ok(TDM& dm, const QString& sql, const QVariantList& values = {})
{
    QString error;
    const bool done = dm.exec(sql, values, &error) && dm.commitRetaining(&error);
    EXPECT_TRUE(done) << sql.toStdString() << ": " << error.toStdString();
    return done;
}

// An old database as an earlier version left it: stamp 700, no LEAGPARAMS and ROSTER, none of the tables the upgrade
// makes (the phones' scoring keys and their list of writes), no procedures, none of the
// columns the upgrade adds (but COURSE.YARDAGE, which its repair reads), obsolete member columns, SCORED1 50 wide,
// old team positions, gender letters only, empty flight letters, one index missing.
void makeOldDatabase(const QString& file)
{
    QString error;
    // createDatabaseFile gives an empty file. Every table in it is then created here by hand.
    ASSERT_TRUE(createDatabaseFile(file, &error)) << error.toStdString();
    TDM dm(QStringLiteral("old"));
    ASSERT_TRUE(dm.open(file, QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    // Columns the upgrade adds are left out of every table, except COURSE.YARDAGE, which stays for
    // the repair to read.
    QList<std::pair<QString, QString>> later = upgradeAddedColumns();
    later.removeAll(std::pair{QStringLiteral("COURSE"), QStringLiteral("YARDAGE")});
    // Every other catalogue table is made with its declared columns minus the later ones. REGISTRY
    // and PLAYERS are written out below in their old shapes. LEAGPARAMS and the tables the upgrade
    // adds are not made at all.
    for (const QString& table : tableNames()) {
        if (table == u"REGISTRY" || table == u"PLAYERS" || table == u"LEAGPARAMS" || upgradeAddedTables().contains(table))
            continue;
        QStringList columns;
        for (const ColumnDeclaration& column : declaredColumns(table)) {
            if (!later.contains(std::pair{table, column.name}))
                columns << column.name + u' ' + column.type;
        }
        ok(dm, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))));
        // Of each table's statements, only the CREATE INDEX ones run. SCORES_T3_IDX and
        // SCORES_GROUP_IDX are skipped, so the upgrade has to create them.
        for (const QString& statement : tableStatements(table)) {
            if (statement.startsWith(QStringLiteral("CREATE INDEX ")) && !statement.contains(u"SCORES_T3_IDX")
                && !statement.contains(u"SCORES_GROUP_IDX"))
                ok(dm, statement);
        }
    }
    // REGISTRY in its old shape: SCORED1 is 50 characters, and since this table skips the index
    // loop it has no index at all, so REGISTRY_IDX must come from the upgrade.
    ok(dm, QStringLiteral("CREATE TABLE REGISTRY (FACILID INTEGER, EVENTIDX INTEGER, GAMEIDX INTEGER, LEAGIDX INTEGER, "
                          "BASEPAY INTEGER, CARDTYPE INTEGER, DISPROUND INTEGER, DISPBLOWS INTEGER, TEAMHDCP INTEGER, "
                          "BOARDLINES INTEGER, SCORED1 VARCHAR(50), SCORED2 VARCHAR(50), SCORED3 VARCHAR(50), "
                          "SCORED4 VARCHAR(50), EXPIRETEXT VARCHAR(50), LMARGIN INTEGER, TMARGIN INTEGER, "
                          "SBLABELS INTEGER, BGCOLOR INTEGER, BSIZE1 INTEGER, BSIZE2 INTEGER, BSIZE3 INTEGER, "
                          "BSIZE4 INTEGER, BSIZE5 INTEGER, BORIENT1 INTEGER, BORIENT2 INTEGER, BORIENT3 INTEGER, "
                          "BORIENT4 INTEGER, BORIENT5 INTEGER, BPAGE1 INTEGER, BPAGE2 INTEGER, BPAGE3 INTEGER, "
                          "BPAGE4 INTEGER, BPAGE5 INTEGER, BCOLOR INTEGER, BNCOLOR INTEGER, BNSIZE INTEGER, "
                          "BSTYLE INTEGER, BNSTYLE INTEGER, BFONT VARCHAR(50), BNFONT VARCHAR(50), BNHEIGHT INTEGER, "
                          "GAPTIME INTEGER, DEMOCOUNT INTEGER, D9 INTEGER, D18 INTEGER, AUTODELETE INTEGER, "
                          "AUTODAYS INTEGER, CERTNO INTEGER, TIEBREAK INTEGER, WHICHCAP INTEGER, ROUNDROB INTEGER, "
                          "MATCHPLAY INTEGER, QUOTABASE INTEGER, KEEP_LAST INTEGER, HI_THROW INTEGER, "
                          "LO_THROW INTEGER, QUAD_B INTEGER, TRIP_B INTEGER, DBL_B INTEGER, BOGIE INTEGER, PAR INTEGER, "
                          "BIRDIE INTEGER, EAGLE INTEGER, D_EAGLE INTEGER, FORCE_LNF INTEGER)"));
    // PLAYERS in its old shape: GENDER letters but no FEMALE, plus the L0, L0CP, R1 and R20
    // columns the upgrade drops.
    ok(dm, QStringLiteral("CREATE TABLE PLAYERS (ID INTEGER, MEMBER VARCHAR(15), PNAME VARCHAR(32), FNAME VARCHAR(15), "
                          "LNAME VARCHAR(15), GENDER VARCHAR(1), HDCP DOUBLE PRECISION, USGATAG VARCHAR(15), "
                          "DELETED INTEGER, L0 INTEGER, L0CP INTEGER, R1 INTEGER, R20 INTEGER)"));

    // D18 carries the old stamp. HI_THROW is left NULL for the repair, which the test expects to
    // set to 10. SCORED1 holds a value that must survive the column being widened.
    ok(dm, QStringLiteral("INSERT INTO REGISTRY (FACILID, D18, SCORED1, HI_THROW, AUTODELETE) "
                          "VALUES (1, 700, 'Old club', NULL, 1)"));
    // Ann is F and Bob is M, so the repair must derive FEMALE 1 and 0 from these letters.
    ok(dm, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, L0) VALUES (1, 'Ann Old', 'F', 3)"));
    ok(dm, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER) VALUES (2, 'Bob Old', 'M')"));
    // Three cards, one of them for player 3, who has no member row. Each has an empty flight and
    // an old team position T0_CP of 1, 2 or 3; the test expects 1, 10 and 11 afterwards, with
    // every flight set to A.
    const QString score = QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T0_TM, T0_CP, "
                                         "THE_FLIGHT, H_1, DUMMY) VALUES ('2020-04-02', 1, ?, 1, 0, 1, ?, '', 4, 1)");
    ok(dm, score, {1, 1});
    ok(dm, score, {2, 2});
    ok(dm, score, {3, 3});
    // A league card with old position 2, expected as 10 afterwards, and a NULL H_2 the repair must
    // turn into 0.
    ok(dm, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM, T0_CP, H_1, H_2) VALUES (0, 1, 0, 2, 5, NULL)"));
    // The event row is stored without AVG_HDCP and RP_RESULTS values; after the upgrade the test
    // expects 1 and 0.
    ok(dm, QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, NO_ROUNDS) VALUES ('2020-04-02', 1, 0, 2)"));
    QStringList ydg, values;
    // Hole yardages 301 to 318 add up to 18 * 300 + 171 = 5571, the total the repair must write
    // over course 1's stored 0.
    for (int hole = 1; hole <= 18; ++hole) {
        ydg << QStringLiteral("YDG%1").arg(hole);
        values << QString::number(300 + hole);
    }
    ok(dm, QStringLiteral("INSERT INTO COURSE (ID, NAME, YARDAGE, %1) VALUES (1, 'Full', 0, %2)")
               .arg(ydg.join(u','), values.join(u',')));
    // Course 2 already has a nonzero YARDAGE of 4321 and only one hole filled, and the repair must
    // leave its total alone.
    ok(dm, QStringLiteral("INSERT INTO COURSE (ID, NAME, YARDAGE, YDG1) VALUES (2, 'Partial', 4321, 300)"));
    dm.close();
}

TEST(SchemaUpgrade, OldDatabaseIsBroughtToTheCurrentSchemaWithItsDataRepaired)
{
    test::TestHome home;
    makeOldDatabase(paths::databaseFile());

    SettingsFields fields;
    TDM dm(QStringLiteral("upgrade"));
    // With no hooks, the start opens the file at paths::databaseFile and is expected to run every
    // upgrade step, leaving the current stamp in fields.
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, {});
    ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString();
    ASSERT_FALSE(result.stamp.failed) << result.stamp.error.toStdString();
    // progress counts completed steps. 6 is all of them, matching the six steps that
    // upgradeStepObjects names.
    EXPECT_EQ(result.stamp.progress, 6);
    EXPECT_EQ(fields.d18, kStampCurrent);
    EXPECT_EQ(fields.scored1, QStringLiteral("Old club"));

    // Every table and column of the current catalogue must exist, so a column the upgrade failed
    // to add shows up here by name.
    for (const auto& [table, column] : test::declaredColumns())
        EXPECT_TRUE(columnExists(dm, table, column)) << table.toStdString() << "." << column.toStdString();
    // The obsolete member columns must be gone.
    for (const char* gone : {"L0", "L0CP", "R1", "R20"})
        EXPECT_FALSE(columnExists(dm, QStringLiteral("PLAYERS"), QString::fromLatin1(gone))) << gone;
    EXPECT_TRUE(columnExists(dm, QStringLiteral("ROSTER"), QStringLiteral("NAME")));
    EXPECT_TRUE(dm.scalar(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'SCORES_T3_IDX'")).isValid());
    // A phone's key is looked up by every request it sends.
    EXPECT_TRUE(dm.scalar(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'PHONEKEYS_KEY_IDX'")).isValid());
    // The skins procedures name this index in their plans: it must be there before they are installed.
    EXPECT_TRUE(dm.scalar(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'SCORES_GROUP_IDX'")).isValid());
    // The settings table's key, which the old database lacked, keeps it to one row.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'REGISTRY_IDX'"))
                  .toInt(),
              1);
    // SCORED1 must be widened from its old 50 characters to 90, and RESULTS.NAME must end 99 wide.
    EXPECT_EQ(columnLength(dm, "REGISTRY", "SCORED1"), 90);
    EXPECT_EQ(columnLength(dm, "RESULTS", "NAME"), 99);
    // Every object the program carries must exist after the upgrade.
    for (const auto& object : databaseObjects())
        EXPECT_TRUE(objectExists(dm, object.kind, object.name)) << object.name.toStdString();

    // FEMALE is derived from the old GENDER letters: F gives 1 and M gives 0.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT FEMALE FROM PLAYERS WHERE ID = 1")).toInt(), 1);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT FEMALE FROM PLAYERS WHERE ID = 2")).toInt(), 0);
    // Read in player order, the old team positions 1, 2 and 3 must end as 1, 10 and 11.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT LIST(T0_CP, ',') FROM (SELECT T0_CP FROM SCORES ORDER BY PLYERID)"))
                  .toString(),
              QStringLiteral("1,10,11"));
    // All three cards had an empty flight, and player 3 has no member row. Still, all three must
    // end with flight A and FEMALE 0.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE THE_FLIGHT = 'A' AND FEMALE = 0")).toInt(), 3);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT T0_CP FROM LGSCORE")).toInt(), 10);
    // The league card's NULL H_2 must now read 0.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT H_2 FROM LGSCORE")).toInt(), 0);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT AVG_HDCP FROM EVENT")).toInt(), 1);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT RP_RESULTS FROM EVENT")).toInt(), 0);
    // Course 1's stored 0 is replaced by the sum of its holes, 301 + ... + 318 = 5571. Course 2's
    // nonzero 4321 is kept as it was.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT YARDAGE FROM COURSE WHERE ID = 1")).toInt(), 18 * 300 + 171);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT YARDAGE FROM COURSE WHERE ID = 2")).toInt(), 4321);
    // The NULL HI_THROW is filled with 10.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT HI_THROW FROM REGISTRY")).toInt(), 10);
    EXPECT_FALSE(fields.this_is_new_install);

    // No score trigger is left switched off by the repairs.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'SCORES' "
                                       "AND RDB$TRIGGER_INACTIVE = 1")).toInt(), 0);

    // The stamp is checked in the stored row, not only in fields, since the row is what a later
    // start reads.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent) << "stored with the upgrade";
    // Cleared so that no after-disconnect step runs when this connection closes.
    dm.afterDisconnect = nullptr;
}

// The type of every column of the user tables as the catalogue holds it, by "TABLE.COLUMN".
QMap<QString, QString> columnTypes(TDM& dm)
{
    QMap<QString, QString> types;
    QSqlQuery query(dm.db());
    // Reads every column of the user tables, skipping system relations and views. A column-level
    // collation, null flag or default wins over its domain's, so two columns match only when their
    // effective definitions do.
    const bool ran = query.exec(QStringLiteral(
        "SELECT TRIM(R.RDB$RELATION_NAME), TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
        "F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$CHARACTER_LENGTH, "
        "F.RDB$CHARACTER_SET_ID, COALESCE(R.RDB$COLLATION_ID, F.RDB$COLLATION_ID), "
        "COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), COALESCE(R.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE, '') "
        "FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
        "WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0 AND T.RDB$VIEW_BLR IS NULL"));
    EXPECT_TRUE(ran) << sqlErrorText(query.lastError()).toStdString();
    while (query.next()) {
        // NULL shows as '-', so a missing attribute and an empty one do not compare as equal.
        const auto value = [&query](int i) { return query.isNull(i) ? QStringLiteral("-") : query.value(i).toString(); };
        // Keyed by trimmed names, since the catalogue pads them, which lets the upgraded and the
        // new maps line up by key.
        types.insert(query.value(0).toString() + u'.' + query.value(1).toString(),
                     QStringLiteral("type %1/%2 length %3 scale %4 precision %5 characters %6 charset %7 collation %8 "
                                    "not-null %9 default '%10'")
                         .arg(value(2), value(3), value(4), value(5), value(6), value(7), value(8), value(9), value(10),
                              value(11)));
    }
    return types;
}

TEST(SchemaUpgrade, UpgradedColumnsHaveTheTypesOfANewDatabase)
{
    QMap<QString, QString> upgraded;
    {
        test::TestHome home;
        makeOldDatabase(paths::databaseFile());
        SettingsFields fields;
        TDM dm(QStringLiteral("upgraded"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, {});
        ASSERT_FALSE(result.stamp.failed) << result.stamp.error.toStdString();
        upgraded = columnTypes(dm);
        dm.afterDisconnect = nullptr;
    }
    test::TestDatabase fresh;
    const QMap<QString, QString> created = columnTypes(fresh.dm());
    // Guards against a query that returned nothing, which would let the comparison below pass with
    // nothing compared.
    ASSERT_GT(created.size(), 500);

    // Keys from both maps are merged, so a column present on only one side shows as missing
    // against the other side's type.
    QStringList columns = upgraded.keys() + created.keys();
    columns.removeDuplicates();
    for (const QString& column : std::as_const(columns))
        EXPECT_EQ(upgraded.value(column, QStringLiteral("missing")).toStdString(),
                  created.value(column, QStringLiteral("missing")).toStdString())
            << "upgraded vs new: " << column.toStdString();
}

// Every row of the tables the repairs touch, as text, to compare before and after.
QString snapshot(TDM& dm)
{
    QString text;
    // Only the tables the repairs write to are read. Values are joined with '|' and each row ends
    // with a newline, so any changed value changes the text.
    for (const char* table : {"PLAYERS", "SCORES", "EVENT", "RESULTS", "COURSE", "LGSCORE", "REGISTRY"}) {
        QSqlQuery query(dm.db());
        query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        while (query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                text += query.value(i).toString() + u'|';
            text += u'\n';
        }
    }
    return text;
}

TEST(SchemaUpgrade, RerunOnACurrentDatabaseChangesNoData)
{
    test::TestDatabase db;
    // Cy already has FEMALE set and course C has a nonzero yardage, so neither is a value a repair
    // would fill in.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE) VALUES (5, 'Cy', 'M', 0)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO COURSE (ID, NAME, YARDAGE) VALUES (3, 'C', 6000)")));
    // Committed before the snapshot, so the snapshot and updateDB see the same data.
    ASSERT_TRUE(db.dm().commitRetaining());
    const QString before = snapshot(db.dm());
    int progress = 0;
    QString error;
    // updateDB runs directly on a current database, and it still walks all six steps.
    ASSERT_TRUE(updateDB(db.dm(), progress, &error)) << error.toStdString();
    EXPECT_EQ(progress, 6);
    // Every row of the repaired tables reads exactly as before.
    EXPECT_EQ(snapshot(db.dm()), before);
}

// A database the version before left (its stamp, its own bodies of the procedures and triggers this version
// changed) gets this version's bodies at its first start: the objects that exist already are installed again too.
TEST(SchemaUpgrade, TheVersionBeforesDatabaseGetsThisVersionsProceduresAndTriggers)
{
    // Starts from a current database and winds it back. Each statement below gives a current
    // object a minimal body or drops it, so the checks at the end can tell whether this version's
    // body was installed again.
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE RECALCHDCP (PF DATE, PFN INTEGER, PID INTEGER, "
                                       "RND INTEGER) RETURNS (OUTCOME INTEGER) AS BEGIN outcome = 9; END")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER TRIGGER BS2CAPDEX FOR SCORES ACTIVE AFTER UPDATE POSITION 5 "
                                       "AS BEGIN END")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER TRIGGER NETTRIG FOR SCORES ACTIVE BEFORE UPDATE POSITION 3 "
                                       "AS BEGIN END")));
    // Its nets were worked out inside the trigger itself, without a procedure of their own.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE NETCALC"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER TRIGGER AFTER5 FOR SCORES ACTIVE AFTER UPDATE POSITION 7 "
                                       "AS BEGIN END")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE TOTALSONLY"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE SKT3 (PLYFLD DATE, PLYFLDNO INTEGER, RNDNO INTEGER, "
                                       "CG INTEGER, C2 INTEGER, HOLE INTEGER, F1 CHAR(1), F2 CHAR(1)) RETURNS (YORN "
                                       "INTEGER, SCORE INTEGER, NAME VARCHAR(32), ID INTEGER, THECOUNT INTEGER) AS "
                                       "BEGIN yorn = 9; END")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE PLAYHDCP")));
    // An older version had no tables for the phones' scoring, nor the times the cards' scores were stored.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER SCORED"))) << db.lastError().toStdString();
    // The object changes are committed before the tables go, and each DROP TABLE below is
    // committed on its own.
    ASSERT_TRUE(db.dm().commitRetaining());
    // Every table the upgrade adds is dropped, so the upgrade has to make each of them again.
    for (const QString& table : upgradeAddedTables()) {
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE %1").arg(table))) << db.lastError().toStdString();
        ASSERT_TRUE(db.dm().commitRetaining());
    }
    // The carry into the next round as the trigger held it before the procedures that now serve it and a batch.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER TRIGGER AFTER2 FOR SCORES ACTIVE AFTER UPDATE POSITION 2 "
                                       "AS BEGIN END")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE BATCHROUND")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE CARRYNEXT")));
    // Nor the batch's copy of the standings as a procedure of its own, and its team value of a hole was another.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE BATCHSTANDINGS")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE PROC4 (HOLE INTEGER, FRM INTEGER, CSE INTEGER, "
                                       "P1N INTEGER, P2N INTEGER, P3N INTEGER, P4N INTEGER, P5N INTEGER, P1G INTEGER, "
                                       "P2G INTEGER, P3G INTEGER, P4G INTEGER, P5G INTEGER, AVCAP INTEGER, CAP INTEGER, "
                                       "PAR INTEGER) RETURNS (TOT INTEGER) AS BEGIN tot = 9; END")))
        << db.lastError().toStdString();
    // Its postings were written again unchanged, its cumulatives worked out again on a copy of the standings, and
    // each hole of a single asked PROC4.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE POSTHDCP (PF DATE, PFN INTEGER, PID INTEGER, "
                                       "DEX NUMERIC(8,4), RND INTEGER, GS INTEGER, AJ INTEGER, CN VARCHAR(48), "
                                       "CS INTEGER, CR NUMERIC(8,4), LG INTEGER) AS BEGIN END")))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE PROC3 (PF DATE, PFN INTEGER, TOURN_NO INTEGER, "
                                       "RD INTEGER, TX_TM INTEGER, FRM INTEGER, CSE INTEGER, NINER INTEGER) AS "
                                       "BEGIN END")))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER TRIGGER TOTTRIG FOR SCORES ACTIVE BEFORE UPDATE POSITION 4 "
                                       "AS BEGIN END")))
        << db.lastError().toStdString();
    // Its team value of a hole worked out the format code's kind and balls at every hole, without a procedure that
    // takes them, and its quota adjustment asked for the counting balls of every round.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE HOLEVALUE"))) << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE QUOTA (PF DATE, PFN INTEGER, T0 INTEGER, T1 INTEGER, "
                                       "T2 INTEGER, T3 INTEGER, T4 INTEGER, T5 INTEGER, T6 INTEGER, T7 INTEGER, "
                                       "T8 INTEGER, RD INTEGER, ZOUT INTEGER, ZIN INTEGER, CAP INTEGER) RETURNS (X1 "
                                       "INTEGER, X2 INTEGER, X3 INTEGER, AVG_HDCP INTEGER, DBDE INTEGER) AS "
                                       "BEGIN x1 = 9; END")))
        << db.lastError().toStdString();
    // Its soft and hard caps read the postings by another way.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE SOFTHARD (PID INTEGER, CAPDEX NUMERIC(8,4), "
                                       "DIFFERENTIAL NUMERIC(8,4), LEAGUE INTEGER, PF DATE = NULL, PFN INTEGER = NULL, "
                                       "RND INTEGER = NULL) RETURNS (ADJDIFF NUMERIC(8,4)) AS BEGIN adjdiff = 9; END")))
        << db.lastError().toStdString();
    // Its course ratings of a round read every round's courses, and their averages had no procedure of their own.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE OR ALTER PROCEDURE GETRATSLP (PF DATE, PFN INTEGER, RND INTEGER) "
                                       "RETURNS (CS INTEGER, AR INTEGER, S1 INTEGER, S2 INTEGER, S3 INTEGER, "
                                       "S4 INTEGER, R1 NUMERIC(8,4), R2 NUMERIC(8,4), R3 NUMERIC(8,4), "
                                       "R4 NUMERIC(8,4), D1 NUMERIC(8,4), D2 NUMERIC(8,4), D3 NUMERIC(8,4), "
                                       "D4 NUMERIC(8,4)) AS BEGIN cs = 9; END")))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE AVGRATSLP"))) << db.lastError().toStdString();
    // Its team scoring read every team's players by pairing their rows in the read, with no procedure for a team
    // whose rows do not come in pairs.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE TEAMSLOTS"))) << db.lastError().toStdString();
    // Its nets asked a function for the strokes of each hole, which this version no longer has.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP PROCEDURE ROUND_STROKES"))) << db.lastError().toStdString();
    // TOTALSONLY's body calls this function, so the function is in use when the upgrade starts,
    // yet it must be gone by the end.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE FUNCTION HOLE_STROKES (HCP INTEGER, CAP INTEGER) RETURNS INTEGER "
                                       "AS BEGIN RETURN 9; END")))
        << db.lastError().toStdString();
    // Committed so the function exists when TOTALSONLY is compiled against it.
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE PROCEDURE TOTALSONLY (PF DATE, PFN INTEGER, RND INTEGER, "
                                       "TEAM INTEGER, CG INTEGER, H_OUT INTEGER, H_IN INTEGER, H_TOT INTEGER) "
                                       "AS DECLARE VARIABLE strokes INTEGER; BEGIN strokes = HOLE_STROKES(cg, 1); END")))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());
    // Runs the upgrade a database of the version before gets at its start, and is expected to
    // store kStampCurrent.
    const StampOutcome outcome = upgradeFromTheVersionBefore(db);
    ASSERT_TRUE(outcome.upgraded) << outcome.error.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
    // Every table the upgrade adds must come back with all its declared columns.
    for (const QString& table : upgradeAddedTables())
        for (const ColumnDeclaration& column : declaredColumns(table))
            EXPECT_TRUE(columnExists(db.dm(), table, column.name)) << table.toStdString() << "." << column.name.toStdString();
    // The recreated PHONEKEYS must take a row through its key columns.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO PHONEKEYS (PLYFLD, PLYFLDNO, RNDNO, GROUPNO, SCORINGKEY) "
                                       "VALUES ('2024-07-06', 1, 1, 1, '00112233445566778899aabbccddeeff')")))
        << db.lastError().toStdString();
    // Each procedure's stored source must equal the body this version carries, whether it was
    // altered or dropped above.
    for (const char* name : {"RECALCHDCP", "PLAYHDCP", "SKT3", "CARRYNEXT", "BATCHROUND", "BATCHSTANDINGS", "PROC4",
                             "SOFTHARD", "POSTHDCP", "PROC3", "NETCALC", "TOTALSONLY", "HOLEVALUE", "QUOTA",
                             "GETRATSLP", "AVGRATSLP", "TEAMSLOTS", "ROUND_STROKES"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_SOURCE) FROM RDB$PROCEDURES "
                                           "WHERE RDB$PROCEDURE_NAME = ?"),
                            {QString::fromLatin1(name)})
                      .toString(),
                  objectBody(QString::fromLatin1(name)))
            << name;
    // A trigger's source is kept from its AS on.
    for (const char* name : {"BS2CAPDEX", "NETTRIG", "AFTER2", "SCORED", "TOTTRIG", "AFTER5"}) {
        // Compared with endsWith, because the slice objectBody takes is the tail of the stored
        // trigger text.
        const QString trigger = db.scalar(QStringLiteral("SELECT TRIM(RDB$TRIGGER_SOURCE) FROM RDB$TRIGGERS "
                                                         "WHERE RDB$TRIGGER_NAME = ?"),
                                          {QString::fromLatin1(name)})
                                    .toString();
        EXPECT_TRUE(trigger.endsWith(objectBody(QString::fromLatin1(name)))) << name << ": " << trigger.toStdString();
    }
    // The function that TOTALSONLY's old body called must not survive the upgrade.
    EXPECT_FALSE(objectExists(db.dm(), QStringLiteral("function"), QStringLiteral("HOLE_STROKES")));
}

// Two machines' first starts together could leave a database of the version before with two settings rows, both
// written by every save since. The one the program has been reading stays, and the key on FACILID becomes unique.
TEST(SchemaUpgrade, TheVersionBeforesSecondSettingsRowGoesAndTheKeyBecomesUnique)
{
    test::TestDatabase db;
    // Swaps the unique REGISTRY_IDX for a plain index, so that a second settings row can be
    // inserted.
    for (const char* sql : {"DROP INDEX REGISTRY_IDX", "CREATE INDEX REGISTRY_IDX ON REGISTRY (FACILID)"})
        ASSERT_TRUE(ok(db.dm(), QString::fromLatin1(sql)));
    // Marks the row the program reads, and stamps it one version back so runSchemaStampSteps has a
    // step to run.
    ASSERT_TRUE(ok(db.dm(), QStringLiteral("UPDATE REGISTRY SET SCORED1 = 'Read by the program', D18 = ?"),
                   {kStampCurrent - 1}));
    // The second row gets the same old stamp.
    ASSERT_TRUE(insertNewSettingsRow(db.dm(), kStampCurrent - 1));
    // GAPTIME 95 goes to both rows, so the row that is kept must show it.
    ASSERT_TRUE(ok(db.dm(), QStringLiteral("UPDATE REGISTRY SET GAPTIME = 95")));
    SettingsFields asRead;
    // Records which row loadSettings picks before the upgrade; that row is the one that must stay.
    ASSERT_TRUE(loadSettings(db.dm(), asRead));
    ASSERT_EQ(asRead.scored1, QStringLiteral("Read by the program"));

    SettingsFields fields;
    // fields.d18 is the stamp the steps start from, one behind current.
    fields.d18 = kStampCurrent - 1;
    // The step callback is plain updateDB; runSchemaStampSteps drives it and reports the outcome.
    const StampOutcome outcome = runSchemaStampSteps(db.dm(), fields, [](TDM& dm, int& progress, QString* error) {
        return updateDB(dm, progress, error);
    });
    ASSERT_TRUE(outcome.upgraded) << outcome.error.toStdString();
    // Only one settings row is left.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY")).toInt(), 1);
    SettingsFields after;
    ASSERT_TRUE(loadSettings(db.dm(), after));
    // The kept row is the one loadSettings read before, and it still carries the 95 written to
    // both.
    EXPECT_EQ(after.scored1, QStringLiteral("Read by the program"));
    EXPECT_EQ(after.gaptime, 95);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'REGISTRY_IDX'"))
                  .toInt(),
              1);
    // A second row for FACILID 1 is now refused as a duplicate key, which lastFailureWasDuplicate
    // reports.
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO REGISTRY (FACILID) VALUES (1)")));
    EXPECT_TRUE(db.dm().lastFailureWasDuplicate()) << db.lastError().toStdString();
}

// The key's change waits for every lock on the settings row, which a start holds while it sets a database up. A
// change that cannot have it says so, within the lock timeout, instead of blaming another computer.
TEST(SchemaUpgrade, AKeyChangeWaitingForTheSettingsRowsLockSaysWhatItWaitedFor)
{
    test::TestDatabase db;
    // A plain key again, so keepOneSettingsRow has a key change to make.
    for (const char* sql : {"DROP INDEX REGISTRY_IDX", "CREATE INDEX REGISTRY_IDX ON REGISTRY (FACILID)"})
        ASSERT_TRUE(ok(db.dm(), QString::fromLatin1(sql)));
    // A second connection, with its own transaction, takes the row lock.
    TDM claim(QStringLiteral("set-up-claim"));
    QString error;
    ASSERT_TRUE(claim.open(db.file(), QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
    // Cleared so that no after-disconnect step runs for this connection.
    claim.afterDisconnect = nullptr;
    // WITH LOCK holds the settings row until claim's transaction ends.
    ASSERT_TRUE(claim.scalar(QStringLiteral("SELECT FACILID FROM REGISTRY WITH LOCK"), {}, &error).isValid())
        << error.toStdString();

    // The key change cannot get that lock and fails. Its message must name the index and the lock,
    // not another computer.
    EXPECT_FALSE(keepOneSettingsRow(db.dm(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("REGISTRY_IDX")) && error.contains(QStringLiteral("lock on the settings row")))
        << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("another computer"))) << error.toStdString();
    // The lock is released only after the checks. The key must still be the plain index, since the
    // refused change left it in place.
    claim.rollbackRetaining();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'REGISTRY_IDX'"))
                  .toInt(),
              0)
        << "a refused change leaves the old key";
}

// The version before kept a card's lock against the phones on its group's key: the locked groups' players keep
// their cards locked, on the cards themselves, and a second run adds nothing.
TEST(SchemaUpgrade, TheVersionBeforesCardsLockedAgainstThePhonesStayLocked)
{
    test::TestDatabase db;
    QString error;
    ASSERT_TRUE(test::posting_field::buildPostingField(db, &error, 16, 1)) << error.toStdString();
    // Puts back the older shape: no PHONELOCKS table, and a LOCKED flag on PHONEKEYS itself.
    for (const char* sql : {"DROP TABLE PHONELOCKS", "ALTER TABLE PHONEKEYS ADD LOCKED INTEGER"})
        ASSERT_TRUE(ok(db.dm(), QString::fromLatin1(sql)));
    // Team t holds members 4t-3..4t: the first group (teams 2 and 4) is locked, the second (teams 1 and 3) is not.
    const auto keyed = [&](int group, const char* teams, int locked) {
        // Each group gets its own 32-character key made of one repeated letter, its list of teams
        // and its LOCKED flag.
        return ok(db.dm(),
                  QStringLiteral("INSERT INTO PHONEKEYS (PLYFLD, PLYFLDNO, RNDNO, GROUPNO, SCORINGKEY, TEAMS, LOCKED) "
                                 "VALUES (?, ?, 1, ?, ?, ?, ?)"),
                  {test::posting_field::kPf, test::posting_field::kPfn, group, QString(32, QChar(u'a' + group)),
                   QString::fromLatin1(teams), locked});
    };
    ASSERT_TRUE(keyed(1, "2,4", 1));
    ASSERT_TRUE(keyed(2, "1,3", 0));
    // Lists the player IDs of the locked cards in order, joined with commas. A failed read gives
    // an empty list.
    const auto lockedCards = [&] {
        QStringList players;
        const auto rows = db.dm().rows(QStringLiteral("SELECT PLYERID FROM PHONELOCKS WHERE PLYFLD = ? AND "
                                                      "PLYFLDNO = ? AND RNDNO = 1 ORDER BY PLYERID"),
                                       {test::posting_field::kPf, test::posting_field::kPfn});
        for (const QSqlRecord& row : rows.value_or(QList<QSqlRecord>{}))
            players << row.value(0).toString();
        return players.join(u',');
    };
    // Run twice: the second run must neither fail nor add rows to PHONELOCKS.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        int progress = 0;
        ASSERT_TRUE(updateDB(db.dm(), progress, &error)) << error.toStdString();
        // Locked group 1's teams 2 and 4 hold members 5 to 8 and 13 to 16. Group 2's unlocked
        // teams add none.
        EXPECT_EQ(lockedCards(), QStringLiteral("5,6,7,8,13,14,15,16"));
        // The LOCKED column is dropped once its locks have moved to PHONELOCKS.
        EXPECT_FALSE(columnExists(db.dm(), QStringLiteral("PHONEKEYS"), QStringLiteral("LOCKED")));
    }
}

TEST(SchemaUpgrade, FailingMiddleStepIsRolledBackAndTheNextStartCompletes)
{
    test::TestHome home;
    makeOldDatabase(paths::databaseFile());
    QStringList messages;
    {
        StartupHooks hooks;
        hooks.showMessage = [&](const QString& text) { messages << text; };
        // The upgrade hook wraps updateDB with a beforeStep that fails step 3 after writing
        // GAMEIDX 42 inside that step's transaction.
        hooks.upgrade = [](TDM& dm, int& progress, QString* error) {
            UpgradeOptions options;
            // Returning false with a reason stops the upgrade at that step. Every other step
            // returns true and runs normally.
            options.beforeStep = [&dm](int step, QString* why) {
                if (step != 3)
                    return true;
                // Work done inside the failing step must not survive it.
                dm.exec(QStringLiteral("UPDATE REGISTRY SET GAMEIDX = 42"));
                *why = QStringLiteral("injected");
                return false;
            };
            return updateDB(dm, progress, error, options);
        };
        SettingsFields fields;
        TDM dm(QStringLiteral("failing"));
        // The start goes through the hooks, so its messages are collected and its upgrade is the
        // failing one.
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        EXPECT_TRUE(result.stamp.failed);
        // progress 2: steps 1 and 2 completed and were kept.
        EXPECT_EQ(result.stamp.progress, 2);
        // The rollback is reported together with the progress that was kept.
        EXPECT_TRUE(messages.contains(QStringLiteral("rolled back: 2")));
        EXPECT_EQ(fields.d18, 727) << "the league table step ran, the upgrade did not complete";
        // A column added by an earlier step is still there after the rollback.
        EXPECT_TRUE(columnExists(dm, QStringLiteral("SCORES"), QStringLiteral("XINDEX"))) << "earlier work stays";
        EXPECT_NE(dm.scalar(QStringLiteral("SELECT GAMEIDX FROM REGISTRY")).toInt(), 42) << "the failed step is undone";
        // The stored stamp is the one the kept steps wrote, not the current one.
        EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), 727);
        dm.afterDisconnect = nullptr;
    }
    // A second start on the same file, without the injected failure, must finish the upgrade.
    SettingsFields fields;
    TDM dm(QStringLiteral("next"));
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, {});
    EXPECT_FALSE(result.stamp.failed) << result.stamp.error.toStdString();
    EXPECT_EQ(fields.d18, kStampCurrent);
    dm.afterDisconnect = nullptr;
}

TEST(SchemaUpgrade, AnOldColumnStillInUseIsReportedAndTheUpgradeCompletes)
{
    test::TestHome home;
    makeOldDatabase(paths::databaseFile());
    {
        // An object of the old version still reads an obsolete member column: the engine refuses to drop it.
        TDM dm(QStringLiteral("older"));
        QString error;
        ASSERT_TRUE(dm.open(paths::databaseFile(), QStringLiteral("SYSDBA"), QString(), &error)) << error.toStdString();
        // A view that reads PLAYERS.L0 makes the engine refuse to drop that column.
        ok(dm, QStringLiteral("CREATE VIEW OLD_LEAGUE_SLOTS AS SELECT ID, L0 FROM PLAYERS"));
        dm.close();
    }
    QStringList status;
    StartupHooks hooks;
    // Status lines are collected to find the report on the kept column. Messages are collected to
    // check that no rollback was shown.
    hooks.showStatus = [&](const QString& text) { status << text; };
    QStringList messages;
    hooks.showMessage = [&](const QString& text) { messages << text; };
    SettingsFields fields;
    TDM dm(QStringLiteral("upgrade"));
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
    ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString();
    EXPECT_FALSE(result.stamp.failed) << result.stamp.error.toStdString();
    EXPECT_EQ(result.stamp.progress, 6);
    EXPECT_EQ(fields.d18, kStampCurrent);
    EXPECT_TRUE(messages.filter(QStringLiteral("rolled back")).isEmpty()) << messages.join(u'|').toStdString();
    // Exactly one status line names L0.
    EXPECT_EQ(status.filter(QStringLiteral("PLAYERS.L0 not dropped")).size(), 1) << status.join(u'|').toStdString();
    EXPECT_TRUE(columnExists(dm, QStringLiteral("PLAYERS"), QStringLiteral("L0")));
    EXPECT_FALSE(columnExists(dm, QStringLiteral("PLAYERS"), QStringLiteral("R20"))) << "the others went";
    EXPECT_TRUE(columnExists(dm, QStringLiteral("PLAYERS"), QStringLiteral("FEMALE")));
    QString error;
    // A commit that succeeds shows that no refused statement is still pending in the transaction.
    EXPECT_TRUE(dm.commitRetaining(&error)) << "nothing refused is left pending: " << error.toStdString();
    dm.afterDisconnect = nullptr;
}

TEST(SchemaUpgrade, EveryStepNamesObjectsTheProgramCarries)
{
    // Steps 1 to 6 must each name at least one object, and every object named must be one the
    // program carries. Step 7 is past the last step and names none.
    for (int step = 1; step <= 6; ++step) {
        EXPECT_FALSE(upgradeStepObjects(step).isEmpty()) << step;
        for (const QString& name : upgradeStepObjects(step))
            EXPECT_TRUE(isDatabaseObject(name)) << "step " << step << ": " << name.toStdString();
    }
    EXPECT_TRUE(upgradeStepObjects(7).isEmpty());
}

TEST(SchemaUpgrade, ColumnHelpersIgnoreWhatIsAlreadyDone)
{
    test::TestDatabase db;
    // XINDEX already exists in a current SCORES, so adding it again succeeds.
    EXPECT_TRUE(check_add_table_column(db.dm(), QStringLiteral("SCORES"), QStringLiteral("XINDEX"), QStringLiteral("FLOAT")));
    // PLAYERS has no L7, and dropping a missing column still counts as done.
    EXPECT_TRUE(drop_table_column(db.dm(), QStringLiteral("PLAYERS"), QStringLiteral("L7")));
    QString error;
    // An unknown type makes the add fail with the engine's text.
    EXPECT_FALSE(check_add_table_column(db.dm(), QStringLiteral("SCORES"), QStringLiteral("NEWCOL"),
                                        QStringLiteral("NOSUCHTYPE"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
