#include "core/database/SettingsRow.h"
#include "core/database/BusyRows.h"
#include "core/util/ErrorOut.h"

#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"
#include "core/util/IniSettings.h"

#include <QSqlRecord>

#include <variant>
#include <vector>

namespace pinvale {
namespace {

using Member = std::variant<int SettingsFields::*, QString SettingsFields::*>;

struct Column
{
    const char* name;
    Member field;
};

// Columns copied one to one between the row and the fields, in table order from EVENTIDX to ROUNDROB. The special
// load rules are applied after the copy.
const std::vector<Column>& plainColumns()
{
    using F = SettingsFields;
    static const std::vector<Column> columns = {
        {"EVENTIDX", &F::eventidx},   {"GAMEIDX", &F::gameidx},       {"LEAGIDX", &F::leagidx},
        {"BASEPAY", &F::basepay},     {"CARDTYPE", &F::cardtype},     {"DISPROUND", &F::otcolor},
        {"BOARDLINES", &F::boardlines}, {"SCORED1", &F::scored1},     {"SCORED2", &F::scored2},
        {"SCORED3", &F::scored3},     {"SCORED4", &F::scored4},       {"EXPIRETEXT", &F::expiretext},
        {"LMARGIN", &F::lmargin},     {"TMARGIN", &F::tmargin},       {"SBLABELS", &F::sblabels},
        {"BGCOLOR", &F::bgcolor},     {"BSIZE1", &F::bsize1},         {"BSIZE2", &F::bsize2},
        {"BSIZE3", &F::bsize3},       {"BSIZE4", &F::bsize4},         {"BSIZE5", &F::bsize5},
        {"BORIENT1", &F::borient1},   {"BORIENT2", &F::borient2},     {"BORIENT3", &F::borient3},
        {"BORIENT4", &F::borient4},   {"BORIENT5", &F::borient5},     {"BPAGE1", &F::bpage1},
        {"BPAGE2", &F::bpage2},       {"BPAGE3", &F::bpage3},         {"BPAGE4", &F::bpage4},
        {"BPAGE5", &F::bpage5},       {"BCOLOR", &F::bcolor},         {"BNCOLOR", &F::bncolor},
        {"BNSIZE", &F::bnsize},       {"BSTYLE", &F::bstyle},         {"BNSTYLE", &F::bnstyle},
        {"BFONT", &F::bfont},         {"BNFONT", &F::bnfont},         {"BNHEIGHT", &F::bnheight},
        {"GAPTIME", &F::gaptime},     {"DEMOCOUNT", &F::democount},   {"D9", &F::rr9},
        {"D18", &F::d18},             {"AUTODAYS", &F::autodays},     {"CERTNO", &F::certno},
        {"TIEBREAK", &F::tiebreak},   {"MATCHPLAY", &F::matchplay},   {"QUOTABASE", &F::quotabaseindex},
        {"FORCE_LNF", &F::force_lnf}, {"ROUNDROB", &F::roundrob},
    };
    return columns;
}

// Columns that older databases may lack: read and written only when present.
const std::vector<Column>& optionalColumns()
{
    using F = SettingsFields;
    static const std::vector<Column> columns = {
        {"SPONSOR_IDX", &F::sponsor_id}, {"LBSSPEED", &F::finmin},
        {"REPORTDIR", &F::reportdir},    {"LBOARDDIR", &F::lboarddir},
    };
    return columns;
}

// Columns that are one machine's own choice: its printer's offsets and its own folders. pinvale.ini holds them,
// so that machines sharing the database keep theirs; the row's value serves until this machine has one.
const std::vector<Column>& machineColumns()
{
    using F = SettingsFields;
    static const std::vector<Column> columns = {
        {"LMARGIN", &F::lmargin},
        {"TMARGIN", &F::tmargin},
        {"REPORTDIR", &F::reportdir},
        {"LBOARDDIR", &F::lboarddir},
    };
    return columns;
}

bool isMachineColumn(const char* name)
{
    for (const auto& column : machineColumns())
        if (qstrcmp(column.name, name) == 0)
            return true;
    return false;
}

const QString kMachineGroup = QStringLiteral("ThisMachine");

// The value as this machine keeps it, or an invalid one when pinvale.ini has none.
QVariant machineValue(const QSettings& ini, const char* column)
{
    return ini.value(kMachineGroup + u'/' + QString::fromLatin1(column));
}

// The values of a new row beyond the mirrored fields' own defaults.
const SettingsFields& newRowValues()
{
    static const SettingsFields values = [] {
        SettingsFields f;
        f.scored1 = QStringLiteral("Provided by Brodmark-VYX Pinvale");
        f.scored2 = QStringLiteral("www.pinvale.example --- 555-0100");
        f.scored3 = QStringLiteral("0");
        f.scored4 = QStringLiteral("50");
        f.autodelete = false;
        f.pdf_verbose = true;
        f.d18 = kStampNewInstall;
        return f;
    }();
    return values;
}

struct Repair
{
    const char* column;
    int value;
};

// Formula and points columns: the value of a new row, and the value an existing row gets when it is empty.
const std::vector<std::pair<Repair, int>>& formulaColumns()
{
    static const std::vector<std::pair<Repair, int>> columns = {
        {{"KEEP_LAST", 20}, 20}, {{"HI_THROW", 10}, 12}, {{"LO_THROW", 0}, 0},  {{"QUAD_B", 3}, 3},
        {{"TRIP_B", 2}, 2},      {{"DBL_B", 1}, 1},      {{"BOGIE", 0}, 0},     {{"PAR", -1}, -1},
        {{"BIRDIE", -2}, -2},    {{"EAGLE", -3}, -3},    {{"D_EAGLE", -3}, -3}, {{"FORCE_LNF", 1}, 1},
    };
    return columns;
}

QVariant fieldValue(const SettingsFields& fields, const Member& member)
{
    if (std::holds_alternative<int SettingsFields::*>(member))
        return fields.*std::get<int SettingsFields::*>(member);
    return fields.*std::get<QString SettingsFields::*>(member);
}

void setField(SettingsFields& fields, const Member& member, const QVariant& value)
{
    if (std::holds_alternative<int SettingsFields::*>(member))
        fields.*std::get<int SettingsFields::*>(member) = value.isNull() ? 0 : value.toInt();
    else
        fields.*std::get<QString SettingsFields::*>(member) = value.isNull() ? QString() : value.toString();
}

// Writes `values` into the named columns of the row with one bound UPDATE.
bool updateRow(TDM& dm, const QStringList& columns, const QVariantList& values, QString* error)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    return dm.exec(QStringLiteral("UPDATE REGISTRY SET %1 WHERE FACILID = 1")
                       .arg(assignments.join(QStringLiteral(", "))),
                   values, error);
}

// The row's columns as the fields hold them, FACILID and the stamp left out: every column a save may write.
SettingsColumnValues rowValues(TDM& dm, const SettingsFields& fields)
{
    SettingsColumnValues values{
        {QStringLiteral("AUTODELETE"), packAutodelete(fields.autodelete, fields.pdf_verbose)}};
    for (const auto& column : plainColumns())
        if (qstrcmp(column.name, "D18") != 0 && !isMachineColumn(column.name))
            values.append({QString::fromLatin1(column.name), fieldValue(fields, column.field)});
    for (const auto& column : optionalColumns()) {
        const QString name = QString::fromLatin1(column.name);
        if (!isMachineColumn(column.name) && columnExists(dm, QStringLiteral("REGISTRY"), name))
            values.append({name, fieldValue(fields, column.field)});
    }
    if (columnExists(dm, QStringLiteral("REGISTRY"), QStringLiteral("TEECOLOR")))
        values.append({QStringLiteral("TEECOLOR"), fields.dispteecolor ? 1 : 0});
    return values;
}

} // namespace

int packAutodelete(bool autodelete, bool pdfVerbose)
{
    return (autodelete ? 1 : 0) + (pdfVerbose ? 10 : 0);
}

void unpackAutodelete(int value, bool& autodelete, bool& pdfVerbose)
{
    autodelete = value % 10 == 1;
    pdfVerbose = value / 10 == 1;
}

bool insertNewSettingsRow(TDM& dm, int stamp, QString* error)
{
    const SettingsFields& initial = newRowValues();
    QStringList columns{QStringLiteral("FACILID"), QStringLiteral("AUTODELETE"), QStringLiteral("TEECOLOR")};
    QVariantList values{1, packAutodelete(initial.autodelete, initial.pdf_verbose), initial.dispteecolor ? 1 : 0};
    for (const auto& column : plainColumns()) {
        columns << QString::fromLatin1(column.name);
        values << (qstrcmp(column.name, "D18") == 0 ? QVariant(stamp) : fieldValue(initial, column.field));
    }
    columns << QStringLiteral("LBSSPEED");
    values << initial.finmin;
    for (const auto& [repair, newValue] : formulaColumns()) {
        if (columns.contains(QLatin1String(repair.column)))
            continue;
        columns << QString::fromLatin1(repair.column);
        values << newValue;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return dm.exec(QStringLiteral("INSERT INTO REGISTRY (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values, error);
}

bool createOrRepairSettingsRow(TDM& dm, SettingsFields& fields, QString* error)
{
    // Another machine starting this moment may store the row first, also after this one found none: the unique
    // key on FACILID refuses the second row once the first is committed (the engine waits for that commit), and
    // the row stored first then serves this machine as a row it found.
    bool inserted = false;
    const auto insertWhenMissing = [&dm, &inserted](QString* why) {
        const QVariant rows = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY"), {}, why);
        if (!rows.isValid())
            return false;
        if (rows.toInt() > 0)
            return true;
        inserted = insertNewSettingsRow(dm, kStampNewInstall, why);
        return inserted || dm.lastFailureWasDuplicate();
    };
    if (!retryWhileBusy(dm, insertWhenMissing, error))
        return false;
    if (inserted) {
        fields.this_is_new_install = true;
    } else {
        // Only a row that needs a repair is written: other machines may be saving theirs meanwhile.
        QStringList assignments{QStringLiteral("FACILID = 1")};
        QStringList needed{QStringLiteral("FACILID IS DISTINCT FROM 1")};
        for (const auto& [repair, newValue] : formulaColumns()) {
            const QLatin1String column(repair.column);
            assignments << QStringLiteral("%1 = COALESCE(%1, %2)").arg(column).arg(repair.value);
            needed << QStringLiteral("%1 IS NULL").arg(column);
        }
        if (columnExists(dm, QStringLiteral("REGISTRY"), QStringLiteral("SPONSOR_IDX"))) {
            assignments << QStringLiteral("SPONSOR_IDX = COALESCE(SPONSOR_IDX, 0)");
            needed << QStringLiteral("SPONSOR_IDX IS NULL");
        }
        // Read first: an update waits for a row another machine holds even where it would change nothing. Another
        // machine starting this moment may be making the same repair: its commit is waited for, and the repair
        // read again finds it done.
        const QString condition = needed.join(QStringLiteral(" OR "));
        const QString check = QStringLiteral("SELECT COUNT(*) FROM REGISTRY WHERE %1").arg(condition);
        const QString repair =
            QStringLiteral("UPDATE REGISTRY SET %1 WHERE %2").arg(assignments.join(QStringLiteral(", ")), condition);
        const auto repairIfNeeded = [&dm, &check, &repair](QString* why) {
            const QVariant due = dm.scalar(check, {}, why);
            return due.isValid() && (due.toInt() == 0 || dm.exec(repair, {}, why));
        };
        if (!retryWhileBusy(dm, repairIfNeeded, error))
            return false;
    }
    return dm.commitRetaining(error);
}

bool loadSettings(TDM& dm, SettingsFields& fields, QString* error)
{
    const auto found = dm.rows(QStringLiteral("SELECT * FROM REGISTRY"), {}, error);
    if (!found)
        return false;
    if (found->isEmpty())
        return fail(error, QStringLiteral("The settings row is missing."));
    const QSqlRecord& row = found->first();
    for (const auto& column : plainColumns())
        setField(fields, column.field, row.value(QString::fromLatin1(column.name)));
    for (const auto& column : optionalColumns()) {
        const QString name = QString::fromLatin1(column.name);
        setField(fields, column.field, row.indexOf(name) >= 0 ? row.value(name) : QVariant());
    }

    if (fields.otcolor == 1)
        fields.otcolor = 0;
    if (fields.boardlines == 0)
        fields.boardlines = 2;
    if (fields.scored4.isEmpty())
        fields.scored4 = QStringLiteral("50");
    if (fields.sblabels == 0)
        fields.sblabels = 3;
    if (fields.bnheight == 0)
        fields.bnheight = 4;
    if (row.value(QStringLiteral("FORCE_LNF")).isNull())
        fields.force_lnf = 1;
    unpackAutodelete(row.value(QStringLiteral("AUTODELETE")).toInt(), fields.autodelete, fields.pdf_verbose);
    if (row.indexOf(QStringLiteral("TEECOLOR")) >= 0)
        fields.dispteecolor = row.value(QStringLiteral("TEECOLOR")).toInt() == 1;
    if (row.indexOf(QStringLiteral("LBSSPEED")) >= 0 && row.value(QStringLiteral("LBSSPEED")).isNull())
        fields.finmin = 20;
    // Read only: a machine without pinvale.ini keeps the row's values until its first save.
    const QSettings ini(paths::iniFile(), QSettings::IniFormat);
    for (const auto& column : machineColumns()) {
        const QVariant own = machineValue(ini, column.name);
        if (own.isValid())
            setField(fields, column.field, own);
    }
    fields.dispblows = fields.disptmno = fields.dispfin = true;
    return true;
}

bool writeChangedSettings(TDM& dm, const SettingsColumnValues& before, const SettingsColumnValues& now,
                          QString* error)
{
    QStringList columns;
    QVariantList values;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (i < before.size() && now[i] == before[i])
            continue;
        columns << now[i].first;
        values << now[i].second;
    }
    return columns.isEmpty() || updateRow(dm, columns, values, error);
}

bool saveSettings(TDM& dm, const SettingsFields& fields, SettingsFields& asRead, QString* error)
{
    if (!dm.isOpen())
        return true;
    const SettingsColumnValues before = rowValues(dm, asRead);
    const SettingsColumnValues now = rowValues(dm, fields);
    const auto write = [&](QString* why) {
        if (!writeChangedSettings(dm, before, now, why))
            return false;
        static const std::pair<const char*, int> leaderBoardColours[] = {
            {"LBP1COLOR", 15793151}, {"LBP2COLOR", 14674670}, {"LBFONT1COLOR", 8388608}, {"LBFONT2COLOR", 128}};
        for (const auto& [column, colour] : leaderBoardColours) {
            const QString name = QString::fromLatin1(column);
            // Read first: an update waits for the row another machine closing this moment holds.
            if (columnExists(dm, QStringLiteral("REGISTRY"), name) &&
                dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY WHERE %1 IS NULL").arg(name)).toInt() > 0 &&
                !dm.exec(QStringLiteral("UPDATE REGISTRY SET %1 = ? WHERE %1 IS NULL").arg(name), {colour}, why))
                return false;
        }
        return true;
    };
    // Another machine saving its settings this moment holds the row until its commit; this one's changed fields
    // then go over what that one stored.
    if (!retryWhileBusy(dm, write, error) || !dm.commitRetaining(error))
        return false;

    const auto ini = openIniSettings();
    for (const auto& column : machineColumns()) {
        const QVariant value = fieldValue(fields, column.field);
        if (value != fieldValue(asRead, column.field) || !machineValue(*ini, column.name).isValid())
            ini->setValue(kMachineGroup + u'/' + QString::fromLatin1(column.name), value);
    }
    asRead = fields;
    return writeIniSettings(*ini, error);
}

std::optional<int> otherAttachments(TDM& dm, QString* error)
{
    // System attachments (garbage collector, cache writer) are the server's own, no other machine's.
    const QVariant count = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                                    "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                                    "AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"),
                                     {}, error);
    if (!count.isValid())
        return std::nullopt;
    return count.toInt();
}

bool raiseStamp(TDM& dm, int stamp, QString* error)
{
    return dm.exec(QStringLiteral("UPDATE REGISTRY SET D18 = ? WHERE D18 < ? OR D18 IS NULL"), {stamp, stamp}, error);
}

StampOutcome runSchemaStampSteps(TDM& dm, SettingsFields& fields, const SchemaUpgradeFn& upgrade)
{
    StampOutcome outcome;
    if (fields.d18 >= kStampCurrent)
        return outcome;
    // The upgrade replaces procedures and triggers that another machine may be running this moment: it waits
    // for a start with no other machine attached.
    // The engine keeps one picture of the attachments per transaction: a fresh transaction sees who is attached now.
    QString why;
    std::optional<int> others;
    if (dm.commitRenewing(&why))
        others = otherAttachments(dm, &why);
    if (!others || *others > 0) {
        outcome.waitsForOthers = true;
        outcome.error = others ? kUpgradeWaitsMessage : why;
        return outcome;
    }
    if (fields.d18 < kStampLeagueParams) {
        // An older database without LEAGPARAMS; the table may exist already, so errors are of no account.
        for (const QString& statement : tableStatements(QStringLiteral("LEAGPARAMS")))
            dm.exec(statement);
        raiseStamp(dm, kStampLeagueParams);
        dm.commitRetaining();
        fields.d18 = kStampLeagueParams;
    }
    if (fields.d18 < kStampCurrent) {
        QString error;
        if (upgrade(dm, outcome.progress, &error) && raiseStamp(dm, kStampCurrent, &error) &&
            dm.commitRetaining(&error)) {
            fields.d18 = kStampCurrent;
            outcome.upgraded = true;
        } else {
            dm.rollbackRetaining();
            outcome.failed = true;
            outcome.error = error;
        }
    }
    return outcome;
}

} // namespace pinvale
