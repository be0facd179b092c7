#include "core/database/SettingsRow.h"

#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"

#include <QSqlError>
#include <QSqlQuery>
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

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Writes `values` into the named columns of the row with one bound UPDATE.
bool updateRow(TDM& dm, const QStringList& columns, const QVariantList& values, QString* error)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    return dm.exec(QStringLiteral("UPDATE REGISTRY SET %1").arg(assignments.join(QStringLiteral(", "))), values,
                   error);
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

bool createOrRepairSettingsRow(TDM& dm, SettingsFields& fields, QString* error)
{
    QString why;
    const QVariant rows = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY"), {}, &why);
    if (!rows.isValid())
        return fail(error, why);
    if (rows.toInt() == 0) {
        fields.this_is_new_install = true;
        const SettingsFields& initial = newRowValues();
        QStringList columns{QStringLiteral("FACILID"), QStringLiteral("AUTODELETE"), QStringLiteral("TEECOLOR")};
        QVariantList values{1, packAutodelete(initial.autodelete, initial.pdf_verbose), initial.dispteecolor ? 1 : 0};
        for (const auto& column : plainColumns()) {
            columns << QString::fromLatin1(column.name);
            values << fieldValue(initial, column.field);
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
        if (!dm.exec(QStringLiteral("INSERT INTO REGISTRY (%1) VALUES (%2)")
                         .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values, error))
            return false;
    } else {
        QStringList assignments{QStringLiteral("FACILID = 1")};
        for (const auto& [repair, newValue] : formulaColumns())
            assignments << QStringLiteral("%1 = COALESCE(%1, %2)").arg(QLatin1String(repair.column)).arg(repair.value);
        if (columnExists(dm, QStringLiteral("REGISTRY"), QStringLiteral("SPONSOR_IDX")))
            assignments << QStringLiteral("SPONSOR_IDX = COALESCE(SPONSOR_IDX, 0)");
        if (!dm.exec(QStringLiteral("UPDATE REGISTRY SET %1").arg(assignments.join(QStringLiteral(", "))), {}, error))
            return false;
    }
    return dm.commitRetaining(error);
}

bool loadSettings(TDM& dm, SettingsFields& fields, QString* error)
{
    QSqlQuery query(dm.db());
    if (!query.exec(QStringLiteral("SELECT * FROM REGISTRY")) || !query.next())
        return fail(error, query.lastError().isValid() ? sqlErrorText(query.lastError())
                                                       : QStringLiteral("The settings row is missing."));
    const QSqlRecord row = query.record();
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
    fields.dispblows = fields.disptmno = fields.dispfin = true;
    return true;
}

bool saveSettings(TDM& dm, const SettingsFields& fields, QString* error)
{
    if (!dm.isOpen())
        return true;
    QStringList columns{QStringLiteral("FACILID"), QStringLiteral("AUTODELETE")};
    QVariantList values{1, packAutodelete(fields.autodelete, fields.pdf_verbose)};
    for (const auto& column : plainColumns()) {
        columns << QString::fromLatin1(column.name);
        values << fieldValue(fields, column.field);
    }
    for (const auto& column : optionalColumns()) {
        const QString name = QString::fromLatin1(column.name);
        if (!columnExists(dm, QStringLiteral("REGISTRY"), name))
            continue;
        columns << name;
        values << fieldValue(fields, column.field);
    }
    if (columnExists(dm, QStringLiteral("REGISTRY"), QStringLiteral("TEECOLOR"))) {
        columns << QStringLiteral("TEECOLOR");
        values << (fields.dispteecolor ? 1 : 0);
    }
    if (!updateRow(dm, columns, values, error))
        return false;

    static const std::pair<const char*, int> leaderBoardColours[] = {
        {"LBP1COLOR", 15793151}, {"LBP2COLOR", 14674670}, {"LBFONT1COLOR", 8388608}, {"LBFONT2COLOR", 128}};
    for (const auto& [column, colour] : leaderBoardColours) {
        const QString name = QString::fromLatin1(column);
        if (columnExists(dm, QStringLiteral("REGISTRY"), name) &&
            !dm.exec(QStringLiteral("UPDATE REGISTRY SET %1 = ? WHERE %1 IS NULL").arg(name), {colour}, error))
            return false;
    }
    return dm.commitRetaining(error);
}

StampOutcome runSchemaStampSteps(TDM& dm, SettingsFields& fields, const SchemaUpgradeFn& upgrade)
{
    StampOutcome outcome;
    if (fields.d18 < kStampLeagueParams) {
        // An older database without LEAGPARAMS; the table may exist already, so errors are of no account.
        for (const QString& statement : tableStatements(QStringLiteral("LEAGPARAMS")))
            dm.exec(statement);
        dm.commitRetaining();
        fields.d18 = kStampLeagueParams;
    }
    if (fields.d18 < kStampCurrent) {
        QString error;
        if (upgrade(dm, outcome.progress, &error) && dm.commitRetaining(&error)) {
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
