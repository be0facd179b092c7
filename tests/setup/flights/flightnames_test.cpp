/*
 * Tests the flight-name rules and FlightNamesRepository against a fresh test database. Each
 * tournament gets sixteen FLIGHTS rows, copied by letter from the template tournament, and open
 * returns only the letters up to the last flight. saveChanged writes only the names that differ
 * between the opened list and the edited one. A refused write undoes the whole save and reports
 * the database's message. The fixture reads names straight from FLIGHTS, so each check sees what
 * the repository actually stored.
 */
#include "setup/flights/FlightNames.h"
#include "setup/tournament/EventRepository.h"

#include "tests/setup/flights/CupTournament.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

namespace pinvale::flights {

namespace {

using test::kCup;

class FlightNamesTest : public ::testing::Test
{
protected:
    // Maps each stored letter to its name for one key; a letter with no row is simply absent,
    // which the template checks rely on.
    QMap<QString, QString> namesOf(const TournamentKey& key)
    {
        QMap<QString, QString> names;
        for (const QVariantMap& row : test::rows(db, "SELECT FLIGHT, NAME FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ?",
                                                 key.bindValues()))
            names.insert(row["FLIGHT"].toString(), row["NAME"].toString());
        return names;
    }

    test::TestDatabase db;
    // Built over db.dm(), the same database that namesOf and the SQL helpers read.
    FlightNamesRepository repository{db.dm()};
};

QStringList lettersOf(const std::vector<FlightName>& rows)
{
    QStringList letters;
    for (const FlightName& row : rows)
        letters << QString(row.letter);
    return letters;
}

TEST(FlightNameRules, LastLetterAndNames)
{
    // Zero, negative and counts above sixteen all give P, the sixteenth letter; 1 gives A and 4
    // gives D.
    const std::pair<int, char> cases[] = {{0, 'P'}, {-3, 'P'}, {1, 'A'}, {4, 'D'}, {16, 'P'}, {30, 'P'}};
    for (const auto& [flights, letter] : cases)
        EXPECT_EQ(lastFlightLetter(flights), QChar(letter)) << flights;
    EXPECT_EQ(defaultFlightName(u'C'), "C - Flight");
    // A 55-character name is cut down to kFlightNameLength.
    EXPECT_EQ(fittedFlightName(QString(55, u'x')).size(), kFlightNameLength);
}

// A new database: the template gets its sixteen rows first, then the tournament sixteen copied from them; the
// dialog shows A..D for four flights.
TEST_F(FlightNamesTest, FirstOpeningCreatesTheTemplateAndTheTournamentRows)
{
    QString error;
    // Four flights return only A..D, although all sixteen rows are stored.
    const auto rows = repository.open(kCup, 4, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    EXPECT_EQ(lettersOf(*rows), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ((*rows)[2].name, "C - Flight");

    const auto stored = namesOf(kCup);
    EXPECT_EQ(stored.size(), kMaxFlights);
    EXPECT_EQ(stored["P"], "P - Flight");
    EXPECT_EQ(namesOf(templateTournament()).size(), kMaxFlights);

    // Opening again adds nothing.
    ASSERT_TRUE(repository.open(kCup, 4));
    // Sixteen template rows plus sixteen kCup rows: a second open for the same key inserts no
    // duplicates.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM FLIGHTS").toInt(), 2 * kMaxFlights);
}

TEST_F(FlightNamesTest, TournamentCopiesTheTemplateByLetterAndItsEditsStayItsOwn)
{
    // An empty key with zero flights opens the template tournament itself.
    ASSERT_TRUE(repository.open({}, 0)); // the template, all sixteen
    test::run(db, "UPDATE FLIGHTS SET NAME = 'Championship' WHERE PLYFLD = ? AND PLYFLDNO = ? AND FLIGHT = 'A'",
              templateTournament().bindValues());
    test::run(db, "DELETE FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND FLIGHT = 'B'",
              templateTournament().bindValues());

    const auto opened = repository.open(kCup, 3);
    ASSERT_TRUE(opened);
    EXPECT_EQ((*opened)[0].name, "Championship");
    // A letter missing from the template is copied with its default name.
    EXPECT_EQ((*opened)[1].name, "B - Flight"); // the template lacks B
    EXPECT_EQ((*opened)[2].name, "C - Flight");

    auto edited = *opened;
    // The name is over-long, so the stored value is expected to be the fitted one.
    edited[1].name = "Seniors " + QString(50, u'+');
    QString error;
    ASSERT_TRUE(repository.saveChanged(kCup, *opened, edited, &error)) << error.toStdString();
    EXPECT_EQ(namesOf(kCup)["B"], fittedFlightName(edited[1].name));
    EXPECT_EQ(namesOf(templateTournament())["A"], "Championship");
    // Saving kCup does not recreate the template's deleted B.
    EXPECT_FALSE(namesOf(templateTournament()).contains("B"));
}

TEST_F(FlightNamesTest, TemplateEditsSixteenLettersAndUnchangedNamesAreNotWritten)
{
    // With zero flights the open gives all sixteen letters but writes no kCup rows; the saves
    // below target the template.
    const auto opened = repository.open(kCup, 0);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->size(), std::size_t(kMaxFlights));
    EXPECT_TRUE(namesOf(kCup).isEmpty());

    // A refusal of any write of the unchanged rows would fail the save; only "D" is written.
    test::run(db, "CREATE EXCEPTION TEST_REFUSAL 'refused by the test'");
    // Commits so that the exception exists before the trigger that raises it is created.
    db.dm().commitRetaining();
    // Any update of a letter other than D raises the exception, so writing an unchanged row would
    // make the save fail.
    test::run(db, "CREATE TRIGGER TEST_REFUSE FOR FLIGHTS ACTIVE BEFORE UPDATE POSITION 0 AS "
                  "BEGIN IF (NEW.FLIGHT <> 'D') THEN EXCEPTION TEST_REFUSAL; END");
    db.dm().commitRetaining();
    auto edited = *opened;
    edited[3].name = "Ladies";
    QString error;
    ASSERT_TRUE(repository.saveChanged(templateTournament(), *opened, edited, &error)) << error.toStdString();
    EXPECT_EQ(namesOf(templateTournament())["D"], "Ladies");

    // A failed write leaves every name as it was and says why.
    edited[0].name = "Gold";
    edited[3].name = "Silver";
    // A and D both change, and A's write is refused; D keeps "Ladies" rather than "Silver", so the
    // whole save is undone.
    EXPECT_FALSE(repository.saveChanged(templateTournament(), *opened, edited, &error));
    EXPECT_TRUE(error.contains("refused by the test")) << error.toStdString();
    EXPECT_EQ(namesOf(templateTournament())["A"], "A - Flight");
    EXPECT_EQ(namesOf(templateTournament())["D"], "Ladies");
}

} // namespace

} // namespace pinvale::flights
