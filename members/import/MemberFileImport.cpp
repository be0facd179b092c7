/*
 * Imports member lines into PLAYERS through runCsvImport. prepare loads the key of every stored
 * member and the next free id, and prepares one insert and one update; then each record becomes a
 * MemberLine and importLine picks add or update by key. commonProblem holds the checks both paths
 * need; add also needs a gender and a free id. A refused write sets writeFailure and returns
 * without listing the line. Each added member enters the key hash, so a repeat of the same line in
 * one file updates that member instead of adding it twice.
 */
#include "members/import/MemberFileImport.h"

#include "core/database/Domain.h"
#include "core/database/StorageFailure.h"
#include "core/database/TDM.h"
#include "core/util/CsvFile.h"
#include "members/import/CsvImportRun.h"
#include "members/membership/MemberIds.h"
#include "members/membership/MemberRules.h"

#include <QHash>
#include <QSqlQuery>

#include <optional>

namespace pinvale {

namespace {

// The widths of the PLAYERS columns a line fills.
constexpr int kNameColumn = 15;
constexpr int kMemberColumn = 15;
constexpr int kUsgatagColumn = 15;

struct MemberLine
{
    QString member, lname, fname, gender, index, usgatag;

    explicit MemberLine(const csv::Record& record)
        : member(record.field(0)), lname(record.field(1)), fname(record.field(2)), gender(record.field(3)),
          index(record.field(4)), usgatag(record.field(5))
    {
    }
    QString name() const { return fname + QLatin1Char(' ') + lname; }
};

// Trims and lowercases each part, so " Ann ", "LEE", "m12" and "ann", "Lee", "M12" give the same
// key; the 0x1F separator keeps "Ann" with "Lee Smith" apart from "Ann Lee" with "Smith".
QString memberKey(const QString& fname, const QString& lname, const QString& member)
{
    return fname.trimmed().toLower() + QChar(0x1F) + lname.trimmed().toLower() + QChar(0x1F) +
           member.trimmed().toLower();
}

// The columns count characters, so a character outside the Basic Multilingual Plane (two UTF-16 units) is one.
std::optional<QString> tooLong(const QString& text, int limit, const QString& caption)
{
    // toUcs4 counts code points, so fifteen letters plus one emoji are 16 characters and too long.
    if (text.toUcs4().size() <= limit)
        return std::nullopt;
    return QStringLiteral("the %1 \"%2\" is longer than %3 characters").arg(caption, text).arg(limit);
}

// The first thing that keeps a line from being stored, checking what both an add and an update need.
std::optional<QString> commonProblem(const MemberLine& line, const IndexEntry& index)
{
    if (line.fname.isEmpty() || line.lname.isEmpty())
        return QStringLiteral("a first and a last name are needed");
    if (!index.ok)
        return QStringLiteral("the index \"%1\" is not a number from -9.0 to 45.0").arg(line.index);
    // Runs every check, then reports the first one in this order that failed.
    for (const auto& check : {tooLong(line.fname, kNameColumn, QStringLiteral("first name")),
                              tooLong(line.lname, kNameColumn, QStringLiteral("last name")),
                              tooLong(line.member, kMemberColumn, QStringLiteral("member number")),
                              tooLong(line.usgatag, kUsgatagColumn, QStringLiteral("handicap system number"))})
        if (check)
            return check;
    return std::nullopt;
}

// "M" or "F" from the gender field's first letter, in either case.
std::optional<QString> genderOf(const QString& field)
{
    // Accepts "male", "F" or "female" alike; an empty field gives an empty string and is refused.
    const QString first = field.left(1).toUpper();
    if (first == QLatin1String("M") || first == QLatin1String("F"))
        return first;
    return std::nullopt;
}

QVariant indexValue(const std::optional<double>& index)
{
    // A null double QVariant binds NULL to HDCP, keeping a member with no index without one.
    return index ? QVariant(*index) : QVariant(QMetaType::fromType<double>());
}

class MemberImporter
{
public:
    explicit MemberImporter(TDM& dm)
        : m_dm(dm), m_insert(dm.db()), m_update(dm.db())
    {
    }

    ImportOutcome run(const QByteArray& file)
    {
        runCsvImport(m_dm, file,
                     {.prepare = [this] { return prepare(); },
                      .isHeading = {},
                      .importLine = [this](const csv::Record& record) { importLine(MemberLine(record)); },
                      .imported = QStringLiteral("members")},
                     m_outcome);
        return m_outcome;
    }

private:
    bool prepare()
    {
        QString error;
        const bool loaded = m_dm.forEachRow(
            QStringLiteral("SELECT ID, FNAME, LNAME, MEMBER FROM PLAYERS"), {},
            [this](const QSqlRecord& row) {
                m_known.insert(memberKey(row.value(1).toString(), row.value(2).toString(), row.value(3).toString()),
                               row.value(0).toInt());
                return true;
            },
            &error);
        // Asked only after the rows loaded, so the error names the first failure.
        if (loaded)
            m_nextId = nextMemberId(m_dm, &error);
        if (!loaded || !m_nextId) {
            m_outcome.failure = QStringLiteral("The members could not be read: ") + error;
            return false;
        }
        if (!m_dm.prepare(m_insert,
                          QStringLiteral("INSERT INTO PLAYERS (ID, MEMBER, PNAME, FNAME, LNAME, GENDER, FEMALE, "
                                         "HDCP, USGATAG, DELETED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                          &error) ||
            !m_dm.prepare(m_update, QStringLiteral("UPDATE PLAYERS SET HDCP = ? WHERE ID = ?"), &error)) {
            m_outcome.failure = QStringLiteral("The members could not be read: ") + error;
            return false;
        }
        return true;
    }

    void importLine(const MemberLine& line)
    {
        const IndexEntry index = parseIndex(line.index);
        const auto found = m_known.constFind(memberKey(line.fname, line.lname, line.member));
        // Chosen before the checks, so a refused line reports whether it would have added or
        // updated.
        const QString prefix = found == m_known.cend() ? QStringLiteral("ERROR Adding: ")
                                                       : QStringLiteral("ERROR Updating: ");
        if (const std::optional<QString> problem = commonProblem(line, index)) {
            m_outcome.addError(prefix, line.name(), *problem);
            return;
        }
        if (found != m_known.cend())
            update(*found, line, index.value);
        else
            add(line, index.value);
    }

    void update(int id, const MemberLine& line, const std::optional<double>& index)
    {
        // An update changes HDCP only, so a matched line with no index is skipped rather than
        // clearing the stored one.
        if (!index) {
            m_outcome.lines << QStringLiteral("Skipped: ") + line.name() + QStringLiteral(" - no index given");
            ++m_outcome.skipped;
            return;
        }
        // Bound in placeholder order: HDCP, then ID.
        m_update.addBindValue(*index);
        m_update.addBindValue(id);
        QString error;
        if (!m_dm.execPrepared(m_update, &error)) {
            // Only the reason is kept; runCsvImport stops the run on it, so no error line is
            // added.
            if (isStorageFailure(m_update.lastError())) {
                m_outcome.writeFailure = error;
                return;
            }
            m_outcome.addError(QStringLiteral("ERROR Updating: "), line.name(), error);
            return;
        }
        m_outcome.lines << QStringLiteral("Updated: ") + line.name();
        ++m_outcome.updated;
    }

    void add(const MemberLine& line, const std::optional<double>& index)
    {
        const std::optional<QString> gender = genderOf(line.gender);
        if (!gender) {
            m_outcome.addError(QStringLiteral("ERROR Adding: "), line.name(),
                               QStringLiteral("the gender \"%1\" is neither M nor F").arg(line.gender));
            return;
        }
        // Every add past the last member id is refused with the same error, while updates go on.
        if (*m_nextId > LAST_MEMBER_ID) {
            m_outcome.addError(QStringLiteral("ERROR Adding: "), line.name(),
                               QStringLiteral("member ids end at %1").arg(LAST_MEMBER_ID));
            return;
        }
        const int id = *m_nextId;
        // Values follow the insert's column list; FEMALE is 1 for "F" and 0 for "M".
        for (const QVariant& value :
             {QVariant(id), QVariant(line.member), QVariant(memberPName(line.lname, line.fname)),
              QVariant(line.fname), QVariant(line.lname), QVariant(*gender),
              QVariant(*gender == QLatin1String("F") ? 1 : 0), indexValue(index), QVariant(line.usgatag)})
            m_insert.addBindValue(value);
        QString error;
        if (!m_dm.execPrepared(m_insert, &error)) {
            if (isStorageFailure(m_insert.lastError())) {
                m_outcome.writeFailure = error;
                return;
            }
            m_outcome.addError(QStringLiteral("ERROR Adding: "), line.name(), error);
            return;
        }
        // Advanced only after a stored insert, so a refused line uses up no id.
        ++*m_nextId;
        // A later line with the same names and member number now updates this member.
        m_known.insert(memberKey(line.fname, line.lname, line.member), id);
        m_outcome.lines << QStringLiteral("Added: ") + line.name();
        ++m_outcome.added;
    }

    TDM& m_dm;
    QSqlQuery m_insert;
    QSqlQuery m_update;
    QHash<QString, int> m_known;
    std::optional<int> m_nextId;
    ImportOutcome m_outcome;
};

} // namespace

ImportOutcome importMembers(TDM& dm, const QByteArray& file)
{
    return MemberImporter(dm).run(file);
}

} // namespace pinvale
