/*
 * Imports a tournament field from a comma-delimited file through runCsvImport. Column 0 holds the
 * team number, 1 the last name, 2 the first name, 3 the index and 4 the member number. prepare()
 * reads the next non-member id and the last team number from the COUNTER procedure and loads the
 * active members keyed by member number. Each line is then checked, matched to a member, given a
 * team and position and added through the options' adder. The team counters, the entered set and
 * the non-member id change only after a successful add, so a refused line uses up neither a team
 * number nor an id.
 */
#include "members/import/FieldFileImport.h"

#include "core/database/StorageFailure.h"
#include "core/database/TDM.h"
#include "core/util/CsvFile.h"
#include "members/import/CsvImportRun.h"
#include "members/membership/MemberRules.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

namespace pinvale {

namespace {

constexpr int kHighestTeamNumber = 1000;

struct KnownMember
{
    int id = 0;
    QString pname;
    double hdcp = 0.0;
    int female = 0;
};

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // The C locale and toInt accept only a whole signed integer, so empty text, decimals or digits
    // with group separators give nothing.
    const int value = QLocale::c().toInt(text, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isHeading(const csv::Record& record)
{
    const std::optional<int> team = wholeNumber(record.field(0));
    // A first line is taken as a heading when its team column is not a number, or is 0.
    return !team || *team == 0;
}

class FieldImporter
{
public:
    FieldImporter(TDM& dm, const FieldImportOptions& options) : m_dm(dm), m_options(options) {}

    ImportOutcome run(const QByteArray& file)
    {
        runCsvImport(m_dm, file,
                     {.prepare = [this] { return prepare(); },
                      .isHeading = isHeading,
                      .importLine = [this](const csv::Record& record) { importLine(record); },
                      .imported = QStringLiteral("players")},
                     m_outcome);
        return m_outcome;
    }

private:
    int counter(int typ, int evnt, QString* error)
    {
        QVariantList values = m_options.key.bindValues();
        values << typ << evnt;
        // The key's bind values come first, then typ and evnt; a failed call leaves error set, and
        // the result's toInt() is then passed on without a check.
        return m_dm.scalar(QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, ?, ?)"), values, error).toInt();
    }

    bool prepare()
    {
        QString error;
        // COUNTER 10 gives the last non-member id; the next one is one past it, but never below
        // FIRST_NONMEMBER_ID.
        m_nextNonMember = std::max(counter(10, 0, &error) + 1, FIRST_NONMEMBER_ID);
        if (error.isEmpty())
            m_team = counter(9, m_options.game, &error);
        // Each read runs only when the ones before it raised no error.
        if (error.isEmpty())
            m_dm.forEachRow(
                QStringLiteral("SELECT ID, PNAME, HDCP, FEMALE, GENDER, MEMBER FROM PLAYERS "
                               "WHERE COALESCE(DELETED, 0) = 0 AND MEMBER IS NOT NULL"),
                {},
                [this](const QSqlRecord& row) {
                    // A player counts as female when FEMALE is 1 or GENDER is "F" in either case.
                    const bool female = row.value(3).toInt() == 1 ||
                                        row.value(4).toString().compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
                    // Keyed by the trimmed, lower-cased member number; a multi-hash keeps every
                    // member that shares a number so that importLine can refuse the ambiguity.
                    m_members.insert(row.value(5).toString().trimmed().toLower(),
                                     {row.value(0).toInt(), row.value(1).toString().trimmed(),
                                      row.value(2).toDouble(), female ? 1 : 0});
                    return true;
                },
                &error);
        // A missing adder is refused only after the reads, and its message is used only when no
        // read error came first.
        if (!error.isEmpty() || !m_options.adder) {
            m_outcome.failure = QStringLiteral("The field could not be prepared for the import: ") +
                                (error.isEmpty() ? QStringLiteral("no way to add players") : error);
            return false;
        }
        return true;
    }

    void importLine(const csv::Record& record)
    {
        const QString lname = record.field(1), fname = record.field(2), number = record.field(4);
        // ", " joins the two names only when both are present; otherwise the name is whichever one
        // is given, or empty.
        const QString name = !lname.isEmpty() && !fname.isEmpty() ? lname + QStringLiteral(", ") + fname
                                                                   : lname + fname;
        // The index is checked on every line, even for members, whose handicap is later taken from
        // PLAYERS instead.
        const IndexEntry index = parseIndex(record.field(3));
        if (!index.ok)
            return error(name, QStringLiteral("the index \"%1\" is not a number from -9.0 to 45.0")
                                   .arg(record.field(3)));

        std::optional<KnownMember> member;
        if (!number.isEmpty()) {
            // The lookup lower-cases the number as read, matching the lower-cased keys.
            const QList<KnownMember> found = m_members.values(number.toLower());
            if (found.size() > 1)
                return error(name, QStringLiteral("member number %1 belongs to %2 active members")
                                       .arg(number)
                                       .arg(found.size()));
            if (found.size() == 1)
                member = found.first();
        }
        // m_entered holds only members added successfully, so a line refused earlier does not
        // block a later line for the same member.
        if (member && m_entered.contains(member->id))
            return error(member->pname, QStringLiteral("already entered from an earlier line"));
        if (!member && name.isEmpty())
            return error(name, QStringLiteral("a non-member needs a name"));

        const QString shown = member ? member->pname : name;
        int team = 0;
        int position = 1;
        // With fewer than two players per team or a blind draw, each added line opens the next
        // team at position 1, and the file's team column is ignored.
        if (m_options.p_perteam < 2 || m_options.blind) {
            team = m_team + 1;
        } else {
            const int t = wholeNumber(record.field(0)).value_or(0);
            if (t <= 0)
                return error(shown, QStringLiteral("Invalid Team Number"));
            if (t > kHighestTeamNumber)
                return error(shown, QStringLiteral("Invalid Team Number(>1000)"));
            // Only consecutive lines with the same file team number join one team; a repeat after
            // another team starts a new team.
            if (t == m_previousTeam) {
                // For example, with 4 per team, the fourth line finds m_onTeam at 3 (3 + 1 ≤ 4)
                // and is added at position 12, while a fifth finds 4 and is refused.
                if (m_onTeam + 1 > m_options.p_perteam)
                    return error(shown, QStringLiteral("Too many players on team"));
                team = m_team;
                position = 9 + m_onTeam; // 10, 11, 12, 13 for the second to fifth player
            } else {
                team = m_team + 1;
            }
        }

        const int id = member ? member->id : m_nextNonMember;
        // A non-member without an index value enters with 0.0.
        const double dex = member ? member->hdcp : index.value.value_or(0.0);
        if (const std::optional<QString> refused =
                m_options.adder->add_plyr(id, shown, 0, dex, team, position, false, true, QStringLiteral("A"), 9999,
                                          9999, member ? member->female : 0)) {
            // A storage failure adds no error line; setting writeFailure is what makes
            // runCsvImport stop the run.
            if (isStorageFailure(*refused)) {
                m_outcome.writeFailure = *refused;
                return;
            }
            return error(shown, *refused);
        }

        // The team counters move only after a successful add.
        if (team != m_team) {
            m_team = team;
            m_onTeam = 1;
            // The file's number is recorded so that the next line can tell whether it joins this
            // team.
            m_previousTeam = wholeNumber(record.field(0)).value_or(0);
        } else {
            ++m_onTeam;
        }
        if (member)
            m_entered.insert(member->id);
        else
            ++m_nextNonMember;
        m_outcome.lines << QStringLiteral("Added: ") + shown + (member ? QString() : QStringLiteral(" as non-member!!"));
        ++m_outcome.added;
    }

    void error(const QString& name, const QString& what) { m_outcome.addError(QStringLiteral("ERROR Adding: "), name, what); }

    TDM& m_dm;
    const FieldImportOptions& m_options;
    QMultiHash<QString, KnownMember> m_members;
    QSet<int> m_entered;
    int m_nextNonMember = FIRST_NONMEMBER_ID;
    int m_team = 0;         // the last team number given out
    // Starting at −1 means no accepted team number (those below 1 are refused) can match before
    // the first team opens.
    int m_previousTeam = -1; // the file's team number of that team
    int m_onTeam = 0;
    ImportOutcome m_outcome;
};

} // namespace

ImportOutcome importField(TDM& dm, const QByteArray& file, const FieldImportOptions& options)
{
    // The importer lives only for this call, which fits its reference to options; the outcome is
    // returned by value.
    return FieldImporter(dm, options).run(file);
}

} // namespace pinvale
