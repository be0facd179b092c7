/*
 * Exercises EventRepository against a test database held by the fixture, which builds the
 * repository on that database's dm(). Helpers insert EVENT rows or one row in every tournament
 * table, count rows per TournamentKey, and fill an EventRecord with a distinct value per column so
 * differingColumns can name any column lost in a round trip. The tests cover load, insert and
 * update, the tournament and game lists, nextNumber, deleteTournament with its afterTableDeleted
 * hook, rename, the flight name fallbacks and the course list.
 */
#include "setup/tournament/EventRepository.h"

#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

namespace pinvale {

namespace {

const QDate kDay(2026, 5, 9);

// The tables that carry a tournament's rows.
const QStringList kTournamentTables{"EVENT", "SCORES", "RESULTS", "REMOVED", "TEETIME", "FORMAT", "FLIGHTS", "CARD"};

// Each row gets GM_NAME "Game <game>", which the games list test reads back as the game's name.
void addEventRow(test::TestDatabase& db, const TournamentKey& key, int game, const QString& name = "Spring Cup")
{
    test::run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME) VALUES (?, ?, ?, ?, ?)",
              {key.plyfld, key.plyfldno, game, name, QString("Game %1").arg(game)});
}

// The table name is spliced into the SQL text, and the key's bindValues fill the PLYFLD and
// PLYFLDNO placeholders.
int rowsOf(test::TestDatabase& db, const QString& table, const TournamentKey& key)
{
    return db.scalar(QString("SELECT COUNT(*) FROM %1 WHERE PLYFLD = ? AND PLYFLDNO = ?").arg(table),
                     key.bindValues())
        .toInt();
}

// A row in every table of the tournament and a handicap posting.
void fillEveryTable(test::TestDatabase& db, const TournamentKey& key)
{
    // Only PLYFLD and PLYFLDNO are given, so each table must accept a row with every other column
    // left to its default or NULL.
    for (const QString& table : kTournamentTables)
        test::run(db, QString("INSERT INTO %1 (PLYFLD, PLYFLDNO) VALUES (?, ?)").arg(table), key.bindValues());
    // The HDCP posting lets the delete tests check that handicaps outlive the tournament's
    // removal.
    test::run(db, "INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE) VALUES (7, ?, ?, 1, -1)",
              key.bindValues());
}

// Column k gets 100 + k, so every column holds a different non-zero value. The first five columns
// are then set by hand, the apostrophe checks that a quote survives the insert, and the quota base
// is left NULL.
EventRecord everyColumnSet(const TournamentKey& key, int game)
{
    EventRecord record;
    const QStringList columns = eventColumns();
    for (int k = 5; k < columns.size(); ++k)
        record.setValue(columns[k], 100 + k);
    record.key = key;
    record.tournNo = game;
    record.evName = "O'Neill Classic";
    record.gmName = QString();
    record.quotaBase = std::nullopt; // NULL stays NULL
    return record;
}

// The columns whose values differ, for a readable failure.
QStringList differingColumns(const std::optional<EventRecord>& loaded, const EventRecord& expected)
{
    // A missing row is reported as a single entry, so the EXPECT_EQ failure message shows it
    // instead of an empty list.
    if (!loaded)
        return {"no row"};
    QStringList differing;
    for (const QString& column : eventColumns()) {
        const QVariant a = loaded->value(column), b = expected.value(column);
        // Nullness is compared on its own, so a column that comes back NULL instead of a value, or
        // the reverse, is listed even if the two variants compare equal.
        if (a.isNull() != b.isNull() || a != b)
            differing << column;
    }
    return differing;
}

class EventRepositoryTest : public ::testing::Test
{
protected:
    test::TestDatabase db;
    // Declared after db, so the database exists before the repository takes its dm().
    EventRepository repository{db.dm()};
};

TEST_F(EventRepositoryTest, EveryColumnRoundTripsThroughInsertAndUpdate)
{
    const TournamentKey key{kDay, 2};
    QString error;
    // A key with no row yields an empty result and leaves error empty, so absence is not treated
    // as a failure.
    EXPECT_FALSE(repository.load(key, 0, &error));
    EXPECT_TRUE(error.isEmpty());

    EventRecord record = everyColumnSet(key, 0);
    ASSERT_TRUE(repository.insert(record, &error)) << error.toStdString();
    EXPECT_EQ(differingColumns(repository.load(key, 0), record), QStringList());

    // inserted keeps the row as stored; after update, the reload must match the edited copy in
    // every column.
    const EventRecord inserted = record;
    // course[3][5] is stored in Z6_COURSE, as the raw query below checks. tournNo stays 0, so the
    // row's key does not change.
    record.course[3][5] = -1;
    record.blind = std::nullopt;
    record.gmName = "Low Net";
    record.tournNo = 0;
    ASSERT_TRUE(repository.update(inserted, record, inserted, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(differingColumns(repository.load(key, 0), record), QStringList());
    // Raw reads check the stored values directly rather than through load; BLIND set to nullopt
    // must be a real NULL.
    EXPECT_EQ(test::row(db, "SELECT Z6_COURSE, BLIND FROM EVENT")["Z6_COURSE"].toInt(), -1);
    EXPECT_TRUE(test::row(db, "SELECT BLIND FROM EVENT")["BLIND"].isNull());
}

TEST_F(EventRepositoryTest, TournamentListIsNewestFirstWithoutTheTemplate)
{
    // The template row must be left out of the list, and the two games of {kDay, 0} must make one
    // entry.
    addEventRow(db, templateTournament(), 0, "Template");
    addEventRow(db, {kDay, 0}, 0, "First");
    addEventRow(db, {kDay, 0}, 1, "First");
    addEventRow(db, {kDay, 3}, 0, "Later");
    addEventRow(db, {kDay.addDays(-30), 0}, 0, "Older");

    const auto list = repository.tournaments();
    ASSERT_TRUE(list);
    // Expected order: on the same day the higher PLYFLDNO comes first ({kDay, 3} before {kDay,
    // 0}), then the day thirty days earlier.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].name, "Later");
    EXPECT_EQ((*list)[1].key, (TournamentKey{kDay, 0}));
    EXPECT_EQ((*list)[2].name, "Older");

    // Games come back in TOURN_NO order, named from GM_NAME.
    const auto games = repository.games({kDay, 0});
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ((*games)[1].tournNo, 1);
    EXPECT_EQ((*games)[1].name, "Game 1");
}

TEST_F(EventRepositoryTest, NewNumberStartsAtTheRowCountAndSkipsEveryUsedNumber)
{
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        QDate date;
        int expected;
    };
    const QDate otherDay = kDay.addDays(1), thirdDay = kDay.addDays(2), fourthDay = kDay.addDays(3);
    // Day: tournament 0 with two secondary events.
    addEventRow(db, {kDay, 0}, 0);
    // kDay now holds three EVENT rows, all of tournament 0, so counting starts at 3, which is
    // free.
    addEventRow(db, {kDay, 0}, 1);
    addEventRow(db, {kDay, 0}, 2);
    // An empty date gives 0. otherDay has one EVENT row numbered 3, so the count of 1 is free and
    // returned. The template's date gives 1 even though this test adds no rows on it.
    const std::vector<Case> cases{
        {"empty date", [] {}, kDay.addDays(10), 0},
        {"one tournament with two secondary events", [] {}, kDay, 3},
        {"tournament 3 left after deleting 0",
         [&] { addEventRow(db, {otherDay, 3}, 0); }, otherDay, 1},
        {"count in use by scores only: the next free number",
         [&] {
             // thirdDay: one EVENT row (number 3) gives a count of 1, but number 1 is taken by a
             // SCORES row, so the answer is 2.
             addEventRow(db, {thirdDay, 3}, 0);
             test::run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID) VALUES (?, 1, 5)", {thirdDay});
         },
         thirdDay, 2},
        {"number held by handicap postings only",
         [&] {
             // fourthDay has no EVENT row, so counting starts at 0. Number 0 is held by an HDCP
             // posting and 1 by a TEETIME row, giving 2.
             test::run(db, "INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE) VALUES (5, ?, 0, 1, -1)",
                       {fourthDay});
             test::run(db, "INSERT INTO TEETIME (PLYFLD, PLYFLDNO) VALUES (?, 1)", {fourthDay});
         },
         fourthDay, 2},
        {"the template's date", [] {}, templateTournament().plyfld, 1},
    };
    // Cases run in order and rows added by setUp stay, so each case uses a date that no other case
    // touches.
    for (const Case& c : cases) {
        c.setUp();
        EXPECT_EQ(repository.nextNumber(c.date), c.expected) << c.name;
    }
}

TEST_F(EventRepositoryTest, DeleteEmptiesEveryTableForTheKeyOnlyAndKeepsHandicaps)
{
    // Two tournaments on one day check that the delete is keyed by PLYFLDNO as well as the date.
    const TournamentKey doomed{kDay, 0}, kept{kDay, 1};
    fillEveryTable(db, doomed);
    fillEveryTable(db, kept);
    // Committing the fixture rows first means a rollback inside deleteTournament can only undo its
    // own deletes, so the counts below reflect the delete alone.
    db.dm().commitRetaining();

    QString error;
    ASSERT_TRUE(repository.deleteTournament(doomed, &error)) << error.toStdString();
    for (const QString& table : kTournamentTables) {
        EXPECT_EQ(rowsOf(db, table, doomed), 0) << table.toStdString();
        EXPECT_EQ(rowsOf(db, table, kept), 1) << table.toStdString();
    }
    // HDCP is not among the cleared tables, so the doomed key's posting remains.
    EXPECT_EQ(rowsOf(db, "HDCP", doomed), 1);
}

TEST_F(EventRepositoryTest, DeleteFailingHalfWayLeavesEveryRowAndTheTemplateIsNeverDeleted)
{
    const TournamentKey key{kDay, 0};
    fillEveryTable(db, key);
    fillEveryTable(db, templateTournament());
    db.dm().commitRetaining();

    // The hook runs after each table's delete. Returning false at TEETIME stops the delete part
    // way, and every table must still hold its row, so the earlier deletes were undone too.
    repository.afterTableDeleted = [](const QString& table) { return table != "TEETIME"; };
    QString error;
    EXPECT_FALSE(repository.deleteTournament(key, &error));
    EXPECT_FALSE(error.isEmpty());
    for (const QString& table : kTournamentTables)
        EXPECT_EQ(rowsOf(db, table, key), 1) << table.toStdString();

    // With the hook cleared, deleting the template must fail on its own and leave all of its rows.
    repository.afterTableDeleted = nullptr;
    EXPECT_FALSE(repository.deleteTournament(templateTournament(), &error));
    for (const QString& table : kTournamentTables)
        EXPECT_EQ(rowsOf(db, table, templateTournament()), 1) << table.toStdString();
}

TEST_F(EventRepositoryTest, RenameWithAnApostropheReachesEveryRowOfTheTournamentOnly)
{
    addEventRow(db, {kDay, 0}, 0);
    addEventRow(db, {kDay, 0}, 1);
    addEventRow(db, {kDay, 1}, 0, "Other");
    // Both games of {kDay, 0} take the name with the apostrophe, while {kDay, 1} keeps "Other";
    // the ORDER BY puts tournament 0's rows first.
    ASSERT_TRUE(repository.rename({kDay, 0}, "Pat's Scramble"));
    const auto names = test::rows(db, "SELECT EV_NAME FROM EVENT WHERE PLYFLD = ? ORDER BY PLYFLDNO, TOURN_NO", {kDay});
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0]["EV_NAME"].toString(), "Pat's Scramble");
    EXPECT_EQ(names[1]["EV_NAME"].toString(), "Pat's Scramble");
    EXPECT_EQ(names[2]["EV_NAME"].toString(), "Other");
}

TEST_F(EventRepositoryTest, FlightNamesComeFromTheTournamentTheTemplateOrTheDefaults)
{
    const TournamentKey own{kDay, 0}, onlyBandC{kDay, 1}, fewRows{kDay, 2};
    const auto addFlight = [&](const TournamentKey& key, const QString& letter, const QString& name) {
        test::run(db, "INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, NAME) VALUES (?, ?, ?, ?)",
                  {key.plyfld, key.plyfldno, letter, name});
    };

    // No rows anywhere: the defaults.
    auto names = repository.flightNames(own);
    // With no rows, positions 0 to 15 hold "<letter> - Flight" for A to P.
    EXPECT_EQ(names[0], "A - Flight");
    EXPECT_EQ(names[15], "P - Flight");

    for (int k = 0; k < 16; ++k)
        addFlight(templateTournament(), QString(QChar('A' + k)), QString("Template %1").arg(k));
    for (int k = 0; k < 16; ++k)
        addFlight(own, QString(QChar('A' + k)), QString("Own %1").arg(k));
    addFlight(onlyBandC, "B", "Bees");
    addFlight(onlyBandC, "C", "Sees");
    addFlight(fewRows, "A", "Aces");
    addFlight(fewRows, "B", "Birdies");

    // A tournament with all 16 rows uses only its own names.
    names = repository.flightNames(own);
    EXPECT_EQ(names[0], "Own 0");
    EXPECT_EQ(names[15], "Own 15");
    // onlyBandC has rows for B and C, yet position 1 gets the template's name, so without an A row
    // none of its own names are used.
    names = repository.flightNames(onlyBandC);
    EXPECT_EQ(names[1], "Template 1");
    // Positions past the rows found never keep another tournament's names.
    names = repository.flightNames(fewRows);
    EXPECT_EQ(names[0], "Aces");
    EXPECT_EQ(names[1], "Birdies");
    // fewRows has A and B, so positions 0 and 1 are its own and positions 2 to 15 come from the
    // template.
    EXPECT_EQ(names[2], "Template 2");
    EXPECT_EQ(names[15], "Template 15");
}

TEST_F(EventRepositoryTest, CourseListHoldsDeletedCoursesSortedByName)
{
    // Pines is marked deleted yet must be listed. PAR7 lands in par[6], so par is indexed from
    // zero.
    test::run(db, "INSERT INTO COURSE (ID, NAME, DELETED, PAR7) VALUES (1, 'Pines', 1, 3)");
    test::run(db, "INSERT INTO COURSE (ID, NAME, PAR7) VALUES (2, 'Lakes', 5)");
    const auto list = repository.courses();
    // At least two, since the database may already hold other courses.
    ASSERT_GE(list.size(), 2u);
    const auto at = [&](const QString& name) {
        return std::find_if(list.begin(), list.end(), [&](const CourseListEntry& e) { return e.name == name; });
    };
    ASSERT_NE(at("Pines"), list.end());
    // Lakes sorts before Pines by name even though its ID is higher.
    EXPECT_LT(at("Lakes"), at("Pines"));
    EXPECT_EQ(at("Pines")->par[6], 3);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const CourseListEntry& a, const CourseListEntry& b) { return a.name < b.name; }));
}

} // namespace

} // namespace pinvale
