/*
 * Tests building print snapshots from a tee sheet session and sending them through PrintDispatch.
 * The fixture seeds three rounds of eight two-player teams, two courses, an event row, player
 * email addresses and card back text, then opens round 1 and saves its tee order. Tests check
 * snapshot contents, which report kinds each dispatch builds, printer copies, preview counts and
 * email settings. They also check that printing changes only PPCART and PPTEAM in TEETIME. Further
 * tests cover per-round snapshots that leave the session on its round, the roster's blind-copy
 * list and round name length.
 */
#include "core/database/SettingsRow.h"
#include "core/report/ReportPrinting.h"
#include "core/shell/CurrentTournament.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/print/PrintDispatch.h"
#include "teesheet/print/RosterEmail.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using pinvale::test::rows;
using pinvale::test::run;
using test::addEntryRow;
using test::kKey;

// A printer that only counts copies.
struct CopyPrinter : report::PrintTarget
{
    // Holds the last copy count dispatch set, so a test can read it after each run.
    int copies = 1;
    QString printerName() const override { return QStringLiteral("test"); }
    int copyCount() const override { return copies; }
    void setCopyCount(int n) override { copies = n; }
    // Accepts every page model without output.
    bool print(const report::PageModel&, QString*) override { return true; }
};

// Three rounds of eight two-player teams on course 1 (group 1) and 2 (group 2), tee orders reversed in round 2.
struct TeeSheetPrint : testing::Test
{
    pinvale::test::TestDatabase db;
    TournamentFields tournament;
    SettingsFields settings;
    std::unique_ptr<TeeSheetSession> session;

    void SetUp() override
    {
        for (int r = 1; r <= 3; ++r)
            for (int t = 1; t <= 8; ++t)
                for (int p : {1, 11}) {
                    // Round 2 reverses the tee order, so team 8 tees first there.
                    const int order = r == 2 ? 9 - t : t;
                    addEntryRow(db, r, t, p, QStringLiteral("Player %1-%2").arg(t).arg(p), order, t * 100 + p);
                }
        for (int id : {1, 2}) {
            QStringList columns{"ID", "NAME", "TEECOLOR"};
            QVariantList values{id, QStringLiteral("Course %1").arg(id), id == 1 ? 255 : 16777215};
            // Every hole is par 4 with yardage 300+h, so par totals 72 and the front nine is 9*300
            // + (1+…+9) = 2745 yards.
            for (int h = 1; h <= 18; ++h) {
                columns << QStringLiteral("PAR%1").arg(h) << QStringLiteral("CAP%1").arg(h)
                        << QStringLiteral("YDG%1").arg(h);
                values << 4 << h << 300 + h;
            }
            // Builds one ? placeholder per column so the values list binds in column order.
            run(db, QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)")
                        .arg(columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                values);
        }
        run(db,
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, R1_COURSE, R2_COURSE, R3_COURSE, X1_COURSE, X2_COURSE, "
            "X3_COURSE, MULT_COURSE) VALUES (?, ?, 0, 1, 1, 1, 2, 2, 2, 2)",
            {kKey.plyfld, kKey.plyfldno});
        // Only captains (position 1) get an address; second players get null. Player 999 has an
        // address but is not in the field.
        for (int t = 1; t <= 8; ++t)
            for (int p : {1, 11})
                run(db, "INSERT INTO PLAYERS (ID, EMAILADDRESS) VALUES (?, ?)",
                    {t * 100 + p, p == 1 ? QVariant(QStringLiteral("team%1@club.test").arg(t)) : QVariant()});
        run(db, "INSERT INTO PLAYERS (ID, EMAILADDRESS) VALUES (999, 'notplaying@club.test')");
        // Card text is stored under type 3 only, which the snapshot test relies on for its
        // fallback.
        run(db, "INSERT INTO CARD (PLYFLD, PLYFLDNO, CARDTYPE, CARD) VALUES (?, 0, 3, 'Rules of play')",
            {QDate(1955, 6, 16)});

        tournament.plyfld = kKey.plyfld;
        tournament.plyfldno = kKey.plyfldno;
        tournament.LB_Event = QStringLiteral("Spring Pairs");
        tournament.main_rnds = 3;
        tournament.playersPerTeam = 2;
        // The snapshot test expects this choice to give a team handicap percent of 90.
        tournament.teamHandicapChoice = 2;
        for (auto& round : tournament.courseIds)
            round[0] = 1;
        // The session takes its shape from the tournament and default settings.
        session = std::make_unique<TeeSheetSession>(db.dm(), shapeFrom(tournament, settings));
        ASSERT_TRUE(session->openRound(1));
        ASSERT_TRUE(session->save(OrderSave::TeeOrder)); // leaving Set Up saves the round
    }

    // Groups of four teams with two in use, so Group2 covers tee orders 5 onward. realsome is 4
    // and ppcart is 2.
    SnapshotRequest request(RangeChoice choice = RangeChoice::All) const
    {
        SnapshotRequest r;
        r.range = SetPrintRange({.choice = choice, .groupTeams = {4, 4, 4}, .groupsUsed = 2});
        r.span = {.choice = choice, .groupTeams = {4, 4, 4}, .groupsUsed = 2};
        r.realsome = 4;
        r.ppcart = 2;
        return r;
    }

    // A failed build records its error text, but the empty optional is still returned for the
    // caller to assert on.
    std::optional<PrintSnapshot> build(const SnapshotRequest& r)
    {
        QString error;
        auto s = buildPrintSnapshot(db.dm(), *session, tournament, settings, r, &error);
        EXPECT_TRUE(s) << error.toStdString();
        return s;
    }

    // Reads every row of a table as column maps for before-and-after comparison.
    QList<QVariantMap> stored(const QString& table, const QString& columns = QStringLiteral("*"))
    {
        return rows(db, QStringLiteral("SELECT %1 FROM %2").arg(columns, table));
    }
};

TEST_F(TeeSheetPrint, SnapshotOfTheRound)
{
    // Two builds from the same state must be equal, so building changes nothing it reads.
    const auto first = build(request(RangeChoice::Group2));
    const auto second = build(request(RangeChoice::Group2));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);

    const PrintSnapshot& s = *first;
    ASSERT_EQ(s.rows.size(), 8u) << "teams 5-8, two rows each";
    EXPECT_EQ(s.rows.front().teeorder, 5);
    // Teams 5 to 8 start at index 4, and at two nodes per team they cover nodes 8 to 16.
    EXPECT_EQ(s.globstartidx, 4);
    EXPECT_EQ(s.span, (TreeSpan{8, 16}));
    EXPECT_EQ(s.nodes.size(), 8u);
    EXPECT_EQ(s.title, "Spring Pairs");
    EXPECT_EQ(s.teamHandicapPercent, 90);
    EXPECT_EQ(s.multCourse, 2);
    ASSERT_EQ(s.courses.size(), 2u);
    EXPECT_EQ(s.course(2)->name, "Course 2");
    EXPECT_EQ(s.course(1)->parTotal, 72);
    EXPECT_EQ(s.course(1)->front9, 9 * 300 + 45);
    EXPECT_EQ(s.cardBackText, "Rules of play") << "type 1 falls back to the template's type 3 back";
}

TEST_F(TeeSheetPrint, EveryDispatchLeavesTheStoredRowsAsTheyWere)
{
    const auto scores = stored("SCORES");
    const auto teetime = stored("TEETIME");
    const auto cards = stored("CARD");

    // Each builder logs its kind, the BCC string, the email flag and the round count. It returns
    // one page per four rows, at least one, so the 16-row whole round gives 4 pages.
    std::vector<PrintReport> built;
    QString lastBcc;
    bool lastEmail = false;
    std::size_t lastRounds = 0;
    for (int k = 0; k <= int(PrintReport::RosterMultiRound); ++k)
        registerPrintReport(PrintReport(k), [&, k](const teesheet::PrintRun& r) {
            built.push_back(PrintReport(k));
            lastBcc = r.bccstr;
            lastEmail = r.emailreports;
            lastRounds = r.rounds.size();
            report::PageModel pages;
            pages.pages.resize(std::size_t(std::max<std::size_t>(1, r.snapshot.rows.size() / 4)));
            return pages;
        });
    CopyPrinter printer;
    int previews = 0;
    int lastPages = 0;
    // The preview counts runs and keeps the page count. The yes/no question always says yes, and
    // BCC emailing of the roster is on.
    PrintDispatch dispatch(db.dm(), {.preview =
                                         [&](const report::PageModel& pages, const QString&) {
                                             ++previews;
                                             lastPages = pages.pageCount();
                                             return true;
                                         },
                                     .askYesNo = [](const QString&) { return true; },
                                     .printer = &printer,
                                     .emailBCCList = true});

    SnapshotRequest r = request();
    r.ppcart = 4;
    // Three copies asked for: card type 0 is expected to pass them to the printer, while types 1
    // and 2 leave it at 1.
    r.options.copies = 3;
    const struct
    {
        int type;
        bool duplex, backSide;
        std::vector<PrintReport> reports;
        int printerCopies, pages;
    } cardRuns[] = {
        {0, false, false, {PrintReport::CustomCard}, 3, 4},
        {1, false, false, {PrintReport::LandscapeCard}, 1, 4},
        {2, false, true, {PrintReport::PortraitBack}, 1, 4},
        {1, true, false, {PrintReport::LandscapeCard, PrintReport::PgaBack}, 1, 8},
    };
    for (const auto& c : cardRuns) {
        r.options.cardType = c.type;
        r.options.duplex = c.duplex;
        r.options.backSide = c.backSide;
        built.clear();
        const auto s = build(r);
        ASSERT_TRUE(s);
        QString error;
        ASSERT_TRUE(dispatch.scoreCards(*s, &error)) << error.toStdString();
        EXPECT_EQ(built, c.reports) << "card type " << c.type;
        EXPECT_EQ(printer.copies, c.printerCopies) << "card type " << c.type;
        EXPECT_EQ(lastPages, c.pages) << "front and back pages interleaved";
    }
    const auto s = build(r);
    ASSERT_TRUE(s);
    EXPECT_TRUE(dispatch.cartSigns(*s));
    EXPECT_EQ(printer.copies, 1) << "cart signs repeat themselves";
    EXPECT_TRUE(dispatch.scoreboard(*s));
    // The scoreboard hands the three copies to the printer.
    EXPECT_EQ(printer.copies, 3);
    EXPECT_TRUE(dispatch.banner(*s));
    // With no extra rounds the roster builds RosterByHole.
    EXPECT_TRUE(dispatch.roster(*s, {}));
    EXPECT_EQ(built.back(), PrintReport::RosterByHole);

    SnapshotRequest perRow = r;
    // One row per group plus three per-round snapshots makes the roster build RosterMultiRound.
    perRow.options.xsomePerRow = true;
    std::vector<PrintSnapshot> rounds;
    for (int round = 1; round <= 3; ++round)
        rounds.push_back(*buildRoundSnapshot(db.dm(), *session, round, tournament, settings, perRow));
    EXPECT_TRUE(dispatch.roster(*build(perRow), rounds));
    EXPECT_EQ(built.back(), PrintReport::RosterMultiRound);
    EXPECT_EQ(lastRounds, 3u);
    EXPECT_TRUE(lastEmail);
    // Eight captain addresses, each followed by a semicolon.
    EXPECT_EQ(lastBcc.count(u';'), 8);
    EXPECT_FALSE(dispatch.emailreports()) << "reset after the run";
    // Nine previews: four card runs, signs, scoreboard, banner and two rosters.
    EXPECT_EQ(previews, 9);

    EXPECT_EQ(stored("SCORES"), scores);
    EXPECT_EQ(stored("CARD"), cards);
    // TEETIME may differ only in PPCART, now 4 from the request, and PPTEAM, now 2. Every other
    // column must be unchanged.
    const auto after = stored("TEETIME");
    ASSERT_EQ(after.size(), teetime.size());
    for (qsizetype k = 0; k < after.size(); ++k) {
        QVariantMap was = teetime[k], now = after[k];
        EXPECT_EQ(now.value("PPCART").toInt(), 4);
        EXPECT_EQ(now.value("PPTEAM").toInt(), 2);
        for (const char* column : {"PPCART", "PPTEAM"}) {
            was.remove(column);
            now.remove(column);
        }
        EXPECT_EQ(now, was);
    }
    // This fixture has no TearDown, so the test drops its own registrations.
    clearPrintReports();
}

TEST_F(TeeSheetPrint, MissingReportIsReportedNotPrinted)
{
    // With no builders, dispatch must report the missing report and skip the preview.
    clearPrintReports();
    int previews = 0;
    // The preview returns the incremented count, which converts to true.
    PrintDispatch dispatch(db.dm(), {.preview = [&](const report::PageModel&, const QString&) { return ++previews; }});
    const auto s = build(request());
    QString error;
    EXPECT_FALSE(dispatch.cartSigns(*s, &error));
    EXPECT_EQ(error, "The cart signs cannot be printed yet.");
    EXPECT_EQ(previews, 0);
}

// Each round's snapshot must equal one built by a separate session opened on that round, without
// moving the shown session off round 1.
TEST_F(TeeSheetPrint, RoundSnapshotsEqualShowingEachRound)
{
    const PairingTree shown = session->tree();
    for (int round = 1; round <= 3; ++round) {
        const auto other = buildRoundSnapshot(db.dm(), *session, round, tournament, settings, request());
        ASSERT_TRUE(other);
        TeeSheetSession showing(db.dm(), session->shape());
        ASSERT_TRUE(showing.openRound(round));
        SnapshotRequest all = request();
        // No bounds and an empty span select the whole round, as the round snapshot does.
        all.range.reset();
        all.span = {};
        const auto expected = buildPrintSnapshot(db.dm(), showing, tournament, settings, all);
        ASSERT_TRUE(expected);
        EXPECT_EQ(*other, *expected) << "round " << round;
        EXPECT_EQ(other->round, round);
    }
    EXPECT_EQ(session->round(), 1) << "the screen stays on its round";
    EXPECT_EQ(session->tree().teams(), shown.teams());
    const auto second = buildRoundSnapshot(db.dm(), *session, 2, tournament, settings, request());
    // In round 2, team 8 has tee order 1, so it leads the nodes.
    EXPECT_EQ(second->nodes.front().record.team_no, 8) << "round 2's own tee order";
}

TEST_F(TeeSheetPrint, BlindCopiesOfTheRoster)
{
    // With players included, the list holds each captain's address once, each followed by a
    // semicolon. Player 999 is left out, and the second players have no address.
    const auto players = rosterBlindCopies(db.dm(), kKey, true, QStringLiteral("club@club.test"));
    ASSERT_TRUE(players);
    QStringList addresses = players->split(u';', Qt::SkipEmptyParts);
    addresses.sort();
    QStringList expected;
    for (int t = 1; t <= 8; ++t)
        expected << QStringLiteral("team%1@club.test").arg(t);
    EXPECT_EQ(addresses, expected) << "each player's address once, no one outside the field";
    EXPECT_TRUE(players->endsWith(u';'));
    // Without players only the given address is returned, followed by a semicolon. An empty
    // address gives an empty string.
    EXPECT_EQ(rosterBlindCopies(db.dm(), kKey, false, QStringLiteral("club@club.test")), "club@club.test;");
    EXPECT_EQ(rosterBlindCopies(db.dm(), kKey, false, QString()), QString());
}

TEST_F(TeeSheetPrint, RoundNamesArePostedAtTheirColumnsSize)
{
    const QString longName(60, u'x');
    QString error;
    // A 60-character name is saved as its first 50 characters. readRoundNames is zero-based, so
    // index 1 is round 2.
    ASSERT_TRUE(saveRoundName(db.dm(), 2, longName, &error)) << error.toStdString();
    EXPECT_EQ(readRoundNames(db.dm())[1], longName.left(50));
    // Round 7 is rejected.
    EXPECT_FALSE(saveRoundName(db.dm(), 7, "x", &error));
}

} // namespace
} // namespace pinvale::teesheet
