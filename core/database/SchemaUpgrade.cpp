#include "core/database/SchemaUpgrade.h"

#include "core/database/Domain.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/ScoreTriggersOff.h"
#include "core/database/SettingsKey.h"
#include "core/database/SkinProcedure.h"
#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"
#include "core/util/RunStep.h"

#include <QSet>

#include <optional>

namespace pinvale {
namespace {

QStringList numbered(const QString& pattern, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << pattern.arg(i);
    return names;
}

// The skins procedures of a family from game `first` to game 8.
QStringList skinProcedures(SkinFamily family, int first)
{
    QStringList names;
    for (int game = first; game < kGameCount; ++game)
        names << skinProcedureName(family, game);
    return names;
}

struct ColumnAdditions
{
    QString table;
    QStringList columns;
};

// Columns that older databases lack, in the order they are added. Their types are those of the table sources.
std::vector<ColumnAdditions> columnAdditions()
{
    std::vector<ColumnAdditions> additions;
    additions.push_back({QStringLiteral("COURSE"), {QStringLiteral("YARDAGE"), QStringLiteral("TEECOLOR")}});
    additions.push_back({QStringLiteral("EVENT"),
                         QStringLiteral("JUNK FBNINES TRUNKDOLL ROUNDDOLL R6_FORMAT R6_COURSE X6_COURSE Y6_COURSE "
                                        "Z6_COURSE F_OR_B6 RP_RESULTS HDCP_PCT_W AVG_HDCP SPONSOR TM_JUNK POST_SCORES "
                                        "LEAGRND LEAGTEEBOX CAPOFFLOW PARBETTER SKINVALIDATE FLVSFLONLY")
                             .split(u' ')});
    additions.push_back({QStringLiteral("FACILITY"), {QStringLiteral("BLIP1"), QStringLiteral("BLIP2")}});
    additions.push_back({QStringLiteral("HDCP"), {QStringLiteral("HIDEIT"), QStringLiteral("CAPDEX")}});
    additions.push_back({QStringLiteral("LEAGUE"),
                         QStringLiteral("COURSEID NINEHOLE FORMAT POINTS EXTRAS MEDAL POINTFMT DIVISIONS NUMTEAMS "
                                        "ABCPOINTS ABCEXTRAS ABCNET ABCOFFLOW")
                             .split(u' ')});
    additions.push_back({QStringLiteral("LEAGPARAMS"), QStringLiteral("ABCPOINTS ABCEXTRAS ABCNET ABCOFFLOW").split(u' ')});
    additions.push_back({QStringLiteral("LGSCORE"), numbered(QStringLiteral("ORD%1"), 1, 24)});
    // A group's start hole, and a key kept once revoked (its page told the round is closed, not taken for a guess).
    additions.push_back({QStringLiteral("PHONEKEYS"), {QStringLiteral("STARTHOLE"), QStringLiteral("REVOKED")}});
    additions.push_back({QStringLiteral("PLAYERS"),
                         {QStringLiteral("FEMALE"), QStringLiteral("EMAILADDRESS"), QStringLiteral("CELLPHONE")}});

    QStringList results{QStringLiteral("GPURSE_R6"), QStringLiteral("NPURSE_R6"), QStringLiteral("R6")};
    results << numbered(QStringLiteral("C%1"), 1, 4);
    for (int round = 1; round <= 6; ++round)
        for (int group = 1; group <= 4; ++group)
            results << QStringLiteral("C%1_GPURSE_R%2").arg(group).arg(round)
                    << QStringLiteral("C%1_NPURSE_R%2").arg(group).arg(round);
    results << QStringLiteral("JUNK_SKINS") << QStringLiteral("JNET_SKINS") << numbered(QStringLiteral("J%1_PURSE"), 1, 6)
            << numbered(QStringLiteral("J%1_COUNT"), 1, 6) << QStringLiteral("FLIGHTED_SKINS")
            << QStringLiteral("LEADER_B");
    additions.push_back({QStringLiteral("RESULTS"), results});

    QStringList scores{QStringLiteral("JUNK"), QStringLiteral("RPTHRU"), QStringLiteral("RP_TOT")};
    scores << numbered(QStringLiteral("RP%1TOT"), 0, 8) << numbered(QStringLiteral("RPX%1"), 0, 8)
           << numbered(QStringLiteral("RP_FX%1"), 0, 8) << numbered(QStringLiteral("RP_BX%1"), 0, 8)
           << QStringLiteral("RP_OUT RP_OUT_3 RP_OUT_6 RP_IN RP_IN_3 RP_IN_6 FEMALE").split(u' ');
    for (int game = 0; game <= 8; ++game)
        scores << QStringLiteral("T%1_CALOWNER").arg(game) << QStringLiteral("T%1_CALPRICE").arg(game);
    scores << QStringLiteral("MATCHORD") << QStringLiteral("T0_MT") << QStringLiteral("XINDEX") << QStringLiteral("ROOM_FILLER");
    additions.push_back({QStringLiteral("SCORES"), scores});

    QStringList registry{QStringLiteral("SPONSOR_IDX")};
    registry << numbered(QStringLiteral("R%1TEXT"), 1, 6)
             << QStringLiteral("TEECOLOR LBP1COLOR LBP2COLOR LBFONT1COLOR LBFONT2COLOR LBFONTSIZE LBFONTSTYLE "
                               "LBFONTNAME LBIPAUSE LBSSPEEDM LBSSPEED REPORTDIR LBOARDDIR")
                    .split(u' ');
    additions.push_back({QStringLiteral("REGISTRY"), registry});
    return additions;
}

QStringList obsoletePlayerColumns()
{
    return numbered(QStringLiteral("L%1"), 0, 9) + numbered(QStringLiteral("L%1CP"), 0, 9) +
           numbered(QStringLiteral("R%1"), 1, 20);
}

bool run(TDM& dm, const QString& sql, QString* error)
{
    return dm.exec(sql, {}, error) && dm.commitRetaining(error);
}

// A column or index change: executed and committed at once. The engine checks a change against the objects that
// use the column only at the commit; a refused change is rolled back, or it would stay pending and fail every
// later commit.
bool runSchemaChange(TDM& dm, const QString& sql, QString* error)
{
    if (run(dm, sql, error))
        return true;
    dm.rollbackRetaining();
    return false;
}

// The declared type of a column the upgrade adds or changes; a column missing from the table sources is a fault
// of the program, reported by name.
std::optional<QString> typeOf(const QString& table, const QString& column, QString* error)
{
    std::optional<QString> type = declaredType(table, column);
    if (!type && error)
        *error = QStringLiteral("%1.%2 is not declared in the table sources").arg(table, column);
    return type;
}

// Widens a column of an older database to its declared type.
bool alterToDeclaredType(TDM& dm, const QString& table, const QString& column, QString* error)
{
    const std::optional<QString> type = typeOf(table, column, error);
    return type && run(dm, QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(table, column, *type), error);
}

bool tableExists(TDM& dm, const QString& table)
{
    return dm.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {table}).isValid();
}

// Objects an older version had that the current one no longer carries, in reverse dependency order.
const QStringList& retiredTriggers()
{
    static const QStringList names{QStringLiteral("BEFORE1")};
    return names;
}

// Functions an older version's procedures called: dropped after the last step, once those procedures are replaced.
const QStringList& retiredFunctions()
{
    static const QStringList names{QStringLiteral("HOLE_STROKES")};
    return names;
}

// Drops those of `names` (objects of `kind`: "function" or "trigger") the database still has.
bool dropRetired(TDM& dm, const QString& kind, const QStringList& names, QString* error)
{
    for (const QString& name : names) {
        if (objectExists(dm, kind, name)
            && !dm.exec(QStringLiteral("DROP %1 %2").arg(kind.toUpper(), name), {}, error))
            return false;
    }
    return true;
}

// Installs a step's objects without committing between them, so that a failure undoes the whole step.
bool installStep(TDM& dm, const QStringList& names, QString* error)
{
    return names.isEmpty() || installObjects(dm, names, error, {}, false);
}

bool columnIsBlob(TDM& dm, const QString& table, const QString& column)
{
    constexpr int kBlobType = 261;
    return dm.scalar(QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
                                    "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                    "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
                     {table, column})
               .toInt() == kBlobType;
}

} // namespace

bool widenCardText(TDM& dm, QString* error)
{
    // The engine cannot turn a VARCHAR into a blob in place: the text moves through a second column. Each step
    // checks the catalogue first, so a run broken off part way is finished by the next one.
    const QString table = QStringLiteral("CARD");
    const QString text = QStringLiteral("CARD");
    const QString moving = QStringLiteral("CARD_TEXT");
    if (!tableExists(dm, table))
        return true;
    const bool hasText = columnExists(dm, table, text);
    if (hasText && columnIsBlob(dm, table, text))
        return true;
    if (!columnExists(dm, table, moving) &&
        !runSchemaChange(dm, QStringLiteral("ALTER TABLE CARD ADD CARD_TEXT BLOB SUB_TYPE TEXT"), error))
        return false;
    if (hasText && (!run(dm, QStringLiteral("UPDATE CARD SET CARD_TEXT = CARD"), error) ||
                    !runSchemaChange(dm, QStringLiteral("ALTER TABLE CARD DROP CARD"), error)))
        return false;
    return runSchemaChange(dm, QStringLiteral("ALTER TABLE CARD ALTER CARD_TEXT TO CARD"), error);
}

QStringList upgradeAddedTables()
{
    // The groups' scoring keys for the phones, the list of what the phones wrote and the cards locked against them;
    // when each card's score was last stored.
    return {QStringLiteral("PHONEKEYS"), QStringLiteral("PHONEAUDIT"), QStringLiteral("PHONELOCKS"),
            QStringLiteral("SCORETIME")};
}

QList<std::pair<QString, QString>> upgradeAddedColumns()
{
    QList<std::pair<QString, QString>> columns;
    for (const ColumnAdditions& additions : columnAdditions()) {
        for (const QString& column : additions.columns)
            columns.append({additions.table, column});
    }
    return columns;
}

QStringList upgradeStepObjects(int step)
{
    switch (step) {
    case 1:
        return QStringList{QStringLiteral("POSTPROC"), QStringLiteral("HOLEVALUE"), QStringLiteral("PROC4"),
                           QStringLiteral("IPROC"), QStringLiteral("SKINGETPAR"), QStringLiteral("SKINVALIDATE")} +
               skinProcedures(SkinFamily::Net, 0) + skinProcedures(SkinFamily::Gross, 0) +
               skinProcedures(SkinFamily::Team, 1) + QStringList{QStringLiteral("CUSTTMGME")};
    case 2:
        return QStringLiteral("ISPOINTFORMAT PROC3 PROC1 AFTER1 DWCOURSE DWFORMAT DELPLAY TOTALSONLY AFTER5 CUT AFTER2 "
                              "AFTER3")
            .split(u' ');
    case 3:
        return QStringLiteral("SOFTHARD POSTHDCP REDOHDCP NETCALC NETTRIG").split(u' ');
    case 4:
        return QStringLiteral("QUOTA TOTTRIG CLRPROC SECPORT KEEPERS RETURNNET MATCH").split(u' ');
    case 5:
        return QStringLiteral("AFTER2 BEFOREIN1 FILLSCORES IPROC SPLGUP SPTTUP AFTER4").split(u' ');
    case 6:
        return QStringLiteral("EXTREMESCORE INSPROC MEMHDCP BS2CAPDEX INSERT1 SPTT PLYORD").split(u' ');
    default:
        return {};
    }
}

bool check_add_table_column(TDM& dm, const QString& tabname, const QString& colname, const QString& typequal,
                            QString* error)
{
    if (columnExists(dm, tabname, colname))
        return true;
    return runSchemaChange(dm, QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabname, colname, typequal), error);
}

bool drop_table_column(TDM& dm, const QString& tabname, const QString& colname, QString* error)
{
    if (!columnExists(dm, tabname, colname))
        return true;
    return runSchemaChange(dm, QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabname, colname), error);
}

// Creates the named indexes of the table sources that a database lacks (the lookups of the score triggers).
void addMissingIndexes(TDM& dm, const SkippedChangeFn& skipped)
{
    for (const QString& table : tableNames()) {
        if (!tableExists(dm, table))
            continue;
        for (const QString& statement : tableStatements(table)) {
            if (!statement.startsWith(QStringLiteral("CREATE INDEX ")))
                continue;
            const QString name = statement.section(u' ', 2, 2);
            if (dm.scalar(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {name}).isValid())
                continue;
            QString why;
            if (!runSchemaChange(dm, statement, &why) && skipped)
                skipped(QStringLiteral("Index %1 not created: %2").arg(name, why));
        }
    }
}

// An earlier version kept a card's lock against the phones on its group's key, which went with the key when the
// round was closed: the lock now belongs to each player's card of the round. The locked groups' players are carried
// over (once: a run broken off part way adds no second row), then the key's column goes.
bool movePhoneLocksToCards(TDM& dm, QString* error)
{
    const QString keys = QStringLiteral("PHONEKEYS");
    if (!tableExists(dm, keys) || !columnExists(dm, keys, QStringLiteral("LOCKED")))
        return true;
    return run(dm,
               QStringLiteral("INSERT INTO PHONELOCKS (PLYFLD, PLYFLDNO, RNDNO, PLYERID) "
                              "SELECT DISTINCT S.PLYFLD, S.PLYFLDNO, S.RNDNO, S.PLYERID FROM PHONEKEYS K "
                              "JOIN SCORES S ON S.PLYFLD = K.PLYFLD AND S.PLYFLDNO = K.PLYFLDNO AND S.RNDNO = K.RNDNO "
                              "AND S.NET = 0 AND S.PLYERID > 0 "
                              "AND (',' || K.TEAMS || ',') LIKE ('%,' || S.T0_TM || ',%') "
                              "WHERE K.LOCKED = 1 AND NOT EXISTS (SELECT 1 FROM PHONELOCKS L "
                              "WHERE L.PLYFLD = S.PLYFLD AND L.PLYFLDNO = S.PLYFLDNO AND L.RNDNO = S.RNDNO "
                              "AND L.PLYERID = S.PLYERID)"),
               error) &&
           drop_table_column(dm, keys, QStringLiteral("LOCKED"), error);
}

void alter_tables(TDM& dm, const SkippedChangeFn& skipped)
{
    const auto note = [&skipped](const QString& what, const QString& why) {
        if (skipped)
            skipped(what + QStringLiteral(": ") + why);
    };
    for (const QString& table : upgradeAddedTables()) {
        if (tableExists(dm, table))
            continue;
        // The table first, then each index: a table made whole stays, an index the database refuses is reported
        // and made by the next upgrade's index pass.
        for (const QString& statement : tableStatements(table)) {
            QString why;
            if (!runSchemaChange(dm, statement, &why)) {
                note(QStringLiteral("Table %1 not made").arg(table), why);
                break;
            }
        }
    }
    if (QString why; tableExists(dm, QStringLiteral("PHONELOCKS")) && !movePhoneLocksToCards(dm, &why)) {
        dm.rollbackRetaining();
        note(QStringLiteral("The phones' card locks not moved to PHONELOCKS"), why);
    }
    for (const QString& column : obsoletePlayerColumns()) {
        QString why;
        if (!drop_table_column(dm, QStringLiteral("PLAYERS"), column, &why))
            note(QStringLiteral("Column PLAYERS.%1 not dropped").arg(column), why);
    }
    for (const auto& [table, column] : upgradeAddedColumns()) {
        if (!tableExists(dm, table))
            continue; // LEAGPARAMS of a database whose stamp step could not make it
        QString why;
        const std::optional<QString> type = typeOf(table, column, &why);
        if (!type || !check_add_table_column(dm, table, column, *type, &why))
            note(QStringLiteral("Column %1.%2 not added").arg(table, column), why);
    }
    addMissingIndexes(dm, skipped);
}

bool massage_tables(TDM& dm, bool newInstall, QString* error)
{
    if (!widenCardText(dm, error))
        return false;
    if (!tableExists(dm, QStringLiteral("ROSTER")) &&
        !run(dm, QStringLiteral("CREATE TABLE ROSTER (ID INTEGER, NAME VARCHAR(60))"), error))
        return false;

    if (!run(dm, QStringLiteral("UPDATE PLAYERS SET FEMALE = 1 WHERE GENDER = 'F'"), error) ||
        !run(dm, QStringLiteral("UPDATE PLAYERS SET FEMALE = 0 WHERE GENDER = 'M'"), error))
        return false;

    if (!run(dm, QStringLiteral("UPDATE EVENT SET AVG_HDCP = 1 WHERE AVG_HDCP IS NULL AND NO_ROUNDS > 1 "
                                "AND TOURN_NO = 0"), error) ||
        !run(dm, QStringLiteral("UPDATE EVENT SET AVG_HDCP = 0 WHERE AVG_HDCP IS NULL AND NO_ROUNDS = 1 "
                                "AND TOURN_NO = 0"), error))
        return false;

    // League results: an empty round result counts as 0. A failure ends only this loop.
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        const QString result = leagueResultColumn(round);
        if (!run(dm, QStringLiteral("UPDATE LGSCORE SET %1 = 0 WHERE %1 IS NULL").arg(result), nullptr))
            break;
    }

    for (const char* column : {"C1", "C2", "C3", "C4", "JUNK_SKINS", "JNET_SKINS"}) {
        if (!run(dm, QStringLiteral("UPDATE RESULTS SET %1 = 0 WHERE %1 IS NULL").arg(QLatin1String(column)), error))
            return false;
    }

    if (!alterToDeclaredType(dm, QStringLiteral("REGISTRY"), QStringLiteral("SCORED1"), error) ||
        !alterToDeclaredType(dm, QStringLiteral("REGISTRY"), QStringLiteral("SCORED2"), error))
        return false;

    if (!newInstall &&
        (!run(dm, QStringLiteral("UPDATE EVENT SET RP_RESULTS = 0 WHERE RP_RESULTS IS NULL"), error) ||
         !run(dm, QStringLiteral("UPDATE RESULTS SET LEADER_B = 0 WHERE LEADER_B IS NULL"), error)))
        return false;

    {
        QStringList yardages, present;
        for (int hole = 1; hole <= kHoleCount; ++hole) {
            yardages << yardageColumn(hole);
            present << yardageColumn(hole) + QStringLiteral(" IS NOT NULL");
        }
        if (!run(dm, QStringLiteral("UPDATE COURSE SET YARDAGE = %1 WHERE %2")
                         .arg(yardages.join(QStringLiteral(" + ")), present.join(QStringLiteral(" AND "))),
                 error))
            return false;
    }

    {
        // Score rows are repaired with their triggers off: the repairs change no score, so recomputing every
        // round of every tournament would only cost time.
        ScoreTriggersOff quiet(dm);
        if (!quiet.ok()) {
            if (error)
                *error = quiet.error();
            return false;
        }
        if (!run(dm, QStringLiteral("UPDATE SCORES SET FEMALE = 0 WHERE FEMALE IS NULL"), error) ||
            !run(dm, QStringLiteral("UPDATE SCORES SET THE_FLIGHT = 'A' WHERE THE_FLIGHT = ''"), error))
            return false;
        // Team positions of the old numbering (2..5) become 10..13.
        for (int old = 2; old <= 5; ++old) {
            if (!dm.exec(QStringLiteral("UPDATE SCORES SET T0_CP = ? WHERE T0_CP = ?"), {old + 8, old}, error))
                return false;
        }
        if (!dm.commitRetaining(error))
            return false;
    }
    for (int old = 2; old <= 5; ++old) {
        if (!dm.exec(QStringLiteral("UPDATE LGSCORE SET T0_CP = ? WHERE T0_CP = ?"), {old + 8, old}, error))
            return false;
    }
    return dm.commitRetaining(error) && alterToDeclaredType(dm, QStringLiteral("RESULTS"), QStringLiteral("NAME"), error);
}

bool updateDB(TDM& dm, int& progress, QString* error, const UpgradeOptions& options)
{
    const auto status = [&options](const char* text) {
        if (options.showStatus)
            options.showStatus(QString::fromLatin1(text));
    };
    progress = 0;
    const runstep::Scope upgrading("upgrade: keeping one settings row under a unique key");
    if (!keepOneSettingsRow(dm, error)) {
        if (error)
            *error = QStringLiteral("keeping one settings row under a unique key: ") + *error;
        return false;
    }
    runstep::set("upgrade: altering the tables");
    alter_tables(dm, options.showStatus);
    runstep::set("upgrade: repairing the tables' rows");
    if (!massage_tables(dm, options.newInstall, error))
        return false;

    // Objects that no step names (and any object a database lacks) are installed ahead of the steps, in
    // dependency order, so that every step finds what its objects call.
    QSet<QString> named;
    for (int step = 1; step <= 6; ++step)
        for (const QString& name : upgradeStepObjects(step))
            named.insert(name);
    QStringList ahead;
    for (const auto& object : databaseObjects()) {
        if (!named.contains(object.name) || !objectExists(dm, object.kind, object.name))
            ahead << object.name;
    }

    // An object installed ahead already has its current text: a step installing it again would only compile it
    // twice, which made up a third of a new database's making.
    const QSet<QString> installedAhead(ahead.begin(), ahead.end());
    const auto stillToInstall = [&installedAhead](const QStringList& names) {
        QStringList left;
        for (const QString& name : names)
            if (!installedAhead.contains(name))
                left << name;
        return left;
    };

    static const char* const kStepNames[] = {
        "upgrade: step 1 of 6, installing the objects", "upgrade: step 2 of 6, installing the objects",
        "upgrade: step 3 of 6, installing the objects", "upgrade: step 4 of 6, installing the objects",
        "upgrade: step 5 of 6, installing the objects", "upgrade: step 6 of 6, installing the objects",
    };
    for (int step = 1; step <= 6; ++step) {
        runstep::set(kStepNames[step - 1]);
        QString why;
        bool ok = !options.beforeStep || options.beforeStep(step, &why);
        if (ok && step == 1)
            ok = dropRetired(dm, QStringLiteral("trigger"), retiredTriggers(), &why) && installStep(dm, ahead, &why);
        ok = ok && installStep(dm, stillToInstall(upgradeStepObjects(step)), &why);
        if (ok && step == 6)
            ok = dropRetired(dm, QStringLiteral("function"), retiredFunctions(), &why);
        ok = ok && dm.commitRetaining(&why);
        if (!ok) {
            dm.rollbackRetaining();
            if (error)
                *error = QStringLiteral("step %1: %2").arg(step).arg(why);
            return false;
        }
        ++progress;
        if (step == 1)
            status("....... Processing Scripts ........");
        else if (step == 4)
            status("....... Loading .......");
    }
    return true;
}

} // namespace pinvale
