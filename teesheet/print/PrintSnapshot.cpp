/*
 * Gathers everything a print run reads into one PrintSnapshot. It draws on the session's round and
 * pairing tree, the entry rows in the requested range, and the tournament and settings fields. It
 * also reads the tee box of each course group through DWCOURSE, the facility lines, the card back
 * text, the round names and, on request, the scoring links. buildRoundSnapshot opens another round
 * in a separate session and builds it the same way over the full range.
 */
#include "teesheet/print/PrintSnapshot.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/report/ReportBranding.h"
#include "core/shell/CurrentTournament.h"
#include "teesheet/cards/CardBackStore.h"
#include "teesheet/print/CardOptions.h"
#include "teesheet/print/ScoringCodes.h"
#include "members/courses/CourseRepository.h"
#include "setup/tournament/EventRepository.h"
#include "teesheet/TeeSheetSession.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale::teesheet {

namespace {

const std::array<QString, 6> kRoundNameColumns = {
    QStringLiteral("R1TEXT"), QStringLiteral("R2TEXT"), QStringLiteral("R3TEXT"),
    QStringLiteral("R4TEXT"), QStringLiteral("R5TEXT"), QStringLiteral("R6TEXT")};

struct CourseOfGroup
{
    int courseId = -1;
    int yorn = 0;
};

// A failed read gives nullopt. An empty result or a null COURSE_NUM gives courseId -1, which
// readCourses skips.
std::optional<CourseOfGroup> dwcourse(TDM& dm, const TournamentKey& key, int group, int round, QString* error)
{
    const auto rows = dm.rows(QStringLiteral("EXECUTE PROCEDURE DWCOURSE(?, ?, ?, ?)"),
                              {key.plyfld, key.plyfldno, group, round}, error);
    if (!rows)
        return std::nullopt;
    CourseOfGroup found;
    if (!rows->isEmpty()) {
        const QVariant id = rows->first().value(QStringLiteral("COURSE_NUM"));
        found.courseId = id.isNull() ? -1 : id.toInt();
        found.yorn = rows->first().value(QStringLiteral("YORN")).toInt();
    }
    return found;
}

// Missing per-hole values count as 0, so the sums still add up. For example, front yardages of
// 3200 and back yardages of 3300 give a total18 of 6500.
SnapshotCourse snapshotCourse(int group, const CourseRow& row)
{
    SnapshotCourse c;
    c.group = group;
    c.courseId = row.id;
    c.name = row.name;
    c.teecolor = row.teecolor;
    for (std::size_t h = 0; h < 18; ++h) {
        c.par[h] = row.par[h].value_or(0);
        c.cap[h] = row.cap[h].value_or(0);
        c.ydg[h] = row.ydg[h].value_or(0);
        (h < 9 ? c.front9 : c.back9) += c.ydg[h];
        (h < 9 ? c.parFront : c.parBack) += c.par[h];
    }
    c.total18 = c.front9 + c.back9;
    c.parTotal = c.parFront + c.parBack;
    return c;
}

bool readCourses(TDM& dm, PrintSnapshot& s, QString* error)
{
    const auto first = dwcourse(dm, s.key, 1, s.round, error);
    if (!first)
        return false;
    s.multCourse = first->yorn;
    // The first group's YORN becomes multCourse and also sets how many groups are read, held to
    // 1–4. A YORN of 0 still reads group 1, and 7 reads four groups.
    const int groups = std::clamp(first->yorn, 1, 4);
    CourseRepository courses(dm);
    for (int g = 1; g <= groups; ++g) {
        // Group 1 reuses the first result instead of calling the procedure again.
        const auto found = g == 1 ? first : dwcourse(dm, s.key, g, s.round, error);
        if (!found)
            return false;
        if (found->courseId < 0)
            continue;
        // A course that fails to load is skipped, so courses can hold fewer entries than there are
        // groups.
        if (const auto row = courses.load(found->courseId))
            s.courses.push_back(snapshotCourse(g, *row));
    }
    return true;
}

} // namespace

bool PrintSnapshot::emptySlot(int team) const
{
    // A team is empty only when each of its rows is withdrawn, or on a league night when its names
    // pass emptyTeamSlot.
    QStringList names;
    bool withdrawn = true;
    for (const EntryRow& row : rows)
        if (row.t0_tm == team) {
            names << row.zname;
            withdrawn = withdrawn && row.withdrawn;
        }
    if (names.isEmpty())
        return false; // a team the run holds no rows of is not judged
    return withdrawn || (leaguePlay && emptyTeamSlot(names));
}

const SnapshotCourse* PrintSnapshot::course(int group) const
{
    for (const SnapshotCourse& c : courses)
        if (c.group == group)
            return &c;
    // A group without its own tee box falls back to the first loaded course. The result is null
    // only when no course loaded.
    return courses.empty() ? nullptr : &courses.front();
}

int teamHandicapPercent(int choice)
{
    static constexpr std::array<int, 7> kPercents{100, 95, 90, 85, 80, 75, 70};
    // Choices outside 0–6 are clamped, so -1 gives 100 and 9 gives 70.
    return kPercents[std::size_t(std::clamp(choice, 0, 6))];
}

QString cardBackText(TDM& dm, const TournamentKey& key, int cardType, QString* error)
{
    return CardBackStore(dm).open({key, cardType}, error).value_or(QString());
}

int teamMatchord(TDM& dm, const TournamentKey& key, int round, int team)
{
    // MAX picks one value over the team's net score rows. No rows give a null, which toInt turns
    // into 0.
    return dm.scalar(QStringLiteral("SELECT MAX(MATCHORD) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                    "AND T0_TM = ? AND NET = 1"),
                     {key.plyfld, key.plyfldno, round, team})
        .toInt();
}

std::array<QString, 6> readRoundNames(TDM& dm, QString* error)
{
    std::array<QString, 6> names{};
    QStringList columns;
    for (const QString& column : kRoundNameColumns)
        columns << column;
    // The columns are read in kRoundNameColumns order, so value(r) is round r+1's name. A failed
    // or empty read leaves every name empty.
    const auto rows = dm.rows(QStringLiteral("SELECT %1 FROM REGISTRY").arg(columns.join(u',')), {}, error);
    if (rows && !rows->isEmpty())
        for (std::size_t r = 0; r < names.size(); ++r)
            names[r] = rows->first().value(int(r)).toString();
    return names;
}

bool saveRoundName(TDM& dm, int round, const QString& name, QString* error)
{
    if (round < 1 || round > 6) {
        if (error)
            *error = QStringLiteral("There is no round %1 to name.").arg(round);
        return false;
    }
    const QString column = kRoundNameColumns[std::size_t(round - 1)];
    // The name is cut to 50 characters. The save counts as done only when the commit succeeds too.
    return dm.exec(QStringLiteral("UPDATE REGISTRY SET %1 = ?").arg(column), {name.left(kRoundNameLength)}, error)
           && dm.commitRetaining(error);
}

std::optional<PrintSnapshot> buildPrintSnapshot(TDM& dm, const TeeSheetSession& session,
                                                const TournamentFields& t, const SettingsFields& settings,
                                                const SnapshotRequest& request, QString* error)
{
    const TeeSheetShape& shape = session.shape();
    PrintSnapshot s;
    s.key = shape.key;
    s.round = session.round();
    s.rrRound = session.rrRoundNo(); // what the cards' "Round" label names in a round robin
    s.leaguePlay = shape.leagueNight;
    s.leagueRound = shape.leagueRound;
    s.formatCode = shape.formats[std::size_t(std::clamp(s.round, 1, kRoundCount) - 1)];
    s.ninehole = session.ninehole();

    // Match play reads rows in match order and anything else in tee order. The request's range
    // limits which rows come back.
    EntryQuery query{.key = shape.key,
                     .round = s.round,
                     .captainsOnly = session.captainsOnly(),
                     .range = request.range,
                     .order = {session.matchBox() ? EntryOrder::MatchPlay : EntryOrder::TeeOrder}};
    auto rows = readEntries(dm, query, error);
    if (!rows)
        return std::nullopt;
    s.rows = std::move(*rows);
    s.nodes = session.tree().teams();
    s.span = treeSpan(session.tree(), request.span);
    // This is worked out from the tree and the rows just read, so it must follow readEntries.
    s.globstartidx = globstartidx(session.tree(), s.rows);

    const TeeTimeSetup& setup = session.setup();
    s.playersPerTeam = shape.playersPerTeam;
    s.xsome = setup.xsome;
    s.realsome = request.realsome;
    s.ppcart = request.ppcart;
    s.dtimehole = dtimehole(request.options.startTime, request.options.startHole);
    s.matchBox = session.matchBox();
    s.captainsOnly = session.captainsOnly();
    s.shotgun = setup.shotgun;
    s.backNineStars = session.backNineStars;
    s.rr9 = session.nineSideTicked();
    s.startGroups = setup.groups;
    s.startGroupsUsed = startGroupsUsed(setup);
    s.flightsinorder = session.tree().flightsinorder;
    s.flights = shape.flights;
    s.flightNames = shape.flightNames;

    s.title = t.LB_Event;
    s.eventDate = t.LB_Date;
    s.useSponsor = t.useSponsor;
    s.nineHoleRounds = t.nineHoleRounds;
    s.backNine = t.backNine;
    s.teamHandicapPercent = teamHandicapPercent(t.teamHandicapChoice);
    s.roundRobin = t.RoundRobinEvent;
    s.rounds = shape.rounds;
    s.allBallsCount = t.round_format[std::size_t(s.round - 1)];
    s.perHoleFormat = t.round_format_custom[std::size_t(s.round - 1)];

    if (!readCourses(dm, s, error))
        return std::nullopt;
    // Facility lines use a local error string, so a failure there neither stops the build nor
    // reaches the caller.
    QString why;
    s.facility = report::readFacilityLines(dm, settings.sponsor_id, &why);
    // Card back text and round names take no error out-parameter. A failed read leaves them empty
    // instead of failing the snapshot.
    s.cardBackText = cardBackText(dm, shape.key, request.options.cardType);
    s.finmin = settings.finmin;
    s.roundNames = readRoundNames(dm);
    s.settings = request.settings;
    s.options = request.options;
    // Scoring links are read only when the scoring code option is on. Unlike the facility lines, a
    // failure here fails the whole build.
    if (request.options.scoringCode) {
        auto links = scoringLinks(dm, s.key, s.round, request.clubAddress, error);
        if (!links)
            return std::nullopt;
        s.scoringLinks = std::move(*links);
    }
    return s;
}

QString PrintSnapshot::scoringLink(int team) const
{
    const auto found = scoringLinks.find(team);
    return found == scoringLinks.end() ? QString() : found->second;
}

std::optional<PrintSnapshot> buildRoundSnapshot(TDM& dm, const TeeSheetSession& session, int round,
                                                const TournamentFields& tournament, const SettingsFields& settings,
                                                const SnapshotRequest& request, QString* error)
{
    // A separate session over the same shape opens the other round, so the caller's session keeps
    // its own round. Back-nine stars are copied across from the caller.
    TeeSheetSession other(dm, session.shape());
    other.backNineStars = session.backNineStars;
    if (!other.openRound(round, error))
        return std::nullopt;
    SnapshotRequest forRound = request;
    // The other round prints whole: the span covers all teams and the row range is cleared.
    forRound.span = {.choice = RangeChoice::All};
    forRound.range.reset();
    return buildPrintSnapshot(dm, other, tournament, settings, forRound, error);
}

QString yardageText(int yards)
{
    // Zero or a negative yardage prints blank, while 410 prints as "410".
    return yards > 0 ? QString::number(yards) : QString();
}

} // namespace pinvale::teesheet
