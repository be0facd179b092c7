// The desk's side of the phones, without a window: the round opened and closed, the holes a phone entered marked
// until the desk changes them, the groups reporting counted, a group's card locked, the writes listed and the phone
// that changed a card named.
#include "scoring/phones/PhoneDesk.h"
#include "tests/scoring/phones/PhoneSaves.h"

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

using namespace scoring;
using phone_field::phoneSaves;
using phone_field::tournament;

TEST(PhoneOffer, OnlyWithTheBoardOnTheClubNetwork)
{
    EXPECT_TRUE(phoneOffer(QStringLiteral("http://10.0.0.5:8080/")).offered);
    EXPECT_TRUE(phoneOffer(QStringLiteral("http://10.0.0.5:8080/")).note.isEmpty());
    for (const QString& none : {QString(), QStringLiteral("  ")}) {
        const PhoneOffer offer = phoneOffer(none);
        EXPECT_FALSE(offer.offered);
        EXPECT_TRUE(offer.note.contains(QStringLiteral("club network"))) << offer.note.toStdString();
    }
}

class DeskOverPhones : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
        ASSERT_TRUE(desk.setOpen(tournament(), 1, true, &error)) << error.toStdString();
    }
    bool deskPosts(int player, int hole, int strokes)
    {
        const auto stored = readStoredCard(db.dm(), tournament(), player, 1);
        Card card = stored->holes;
        card[std::size_t(hole - 1)] = strokes;
        ScorePosting posting(db.dm());
        std::optional<Card> elsewhere;
        return posting.postTypedCard(tournament(), player, 1, card, stored->holes, card[8], 0, &elsewhere, nullptr);
    }

    TestDatabase db;
    PhoneDesk desk{db.dm()};
};

TEST_F(DeskOverPhones, HolesFromPhonesAreMarkedUntilTheDeskChangesThemAndReportingGroupsCounted)
{
    ASSERT_TRUE(desk.isOpen());
    EXPECT_EQ(desk.countText(), QStringLiteral("0 of 4 groups reporting"));
    // Group 1 (members 1-4) and group 3 (members 9-12) save holes; group 1 clears one of its holes again.
    ASSERT_TRUE(phoneSaves(db.dm(), 1, 1, 1, 5, QStringLiteral("10.1.1.5")));
    ASSERT_TRUE(phoneSaves(db.dm(), 1, 2, 1, 4, QStringLiteral("10.1.1.5")));
    ASSERT_TRUE(phoneSaves(db.dm(), 1, 2, 2, 6, QStringLiteral("10.1.1.6")));
    ASSERT_TRUE(phoneSaves(db.dm(), 1, 2, 2, std::nullopt, QStringLiteral("10.1.1.6")));
    ASSERT_TRUE(phoneSaves(db.dm(), 3, 9, 1, 3, QStringLiteral("10.1.1.9")));
    ASSERT_TRUE(desk.refresh(tournament(), 1));
    EXPECT_EQ(desk.reporting(), 2);
    EXPECT_EQ(desk.countText(), QStringLiteral("2 of 4 groups reporting"));
    EXPECT_TRUE(desk.fromPhone(1, 1));
    EXPECT_TRUE(desk.fromPhone(2, 1));
    EXPECT_TRUE(desk.fromPhone(9, 1));
    EXPECT_FALSE(desk.fromPhone(2, 2)) << "cleared from the phone: nothing stored to mark";
    EXPECT_FALSE(desk.fromPhone(1, 2)) << "never saved";
    EXPECT_FALSE(desk.fromPhone(5, 1)) << "another group's player";

    // The desk types over a phone's hole: the mark goes; the hole the desk leaves as the phone saved it keeps it.
    ASSERT_TRUE(deskPosts(1, 1, 7));
    ASSERT_TRUE(desk.refresh(tournament(), 1));
    EXPECT_FALSE(desk.fromPhone(1, 1));
    EXPECT_TRUE(desk.fromPhone(2, 1));
    EXPECT_EQ(desk.countText(), QStringLiteral("2 of 4 groups reporting")) << "a group that reported stays counted";

    // The list as the desk reads it.
    const std::vector<PhoneWriteLine> lines = desk.writeLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].address, QStringLiteral("10.1.1.5"));
    EXPECT_EQ(lines[0].player, QStringLiteral("Member 1"));
    EXPECT_EQ(lines[0].hole, 1);
    EXPECT_EQ(lines[0].change, QStringLiteral("– → 5"));
    EXPECT_EQ(lines[3].change, QStringLiteral("6 → –"));
    EXPECT_EQ(lines[4].player, QStringLiteral("Member 9"));
    EXPECT_FALSE(lines[0].time.isEmpty());

    // Closed: nothing is counted or locked, while the phones' holes stay marked and their list stays readable.
    ASSERT_TRUE(desk.setOpen(tournament(), 1, false));
    EXPECT_FALSE(desk.isOpen());
    EXPECT_TRUE(desk.countText().isEmpty());
    EXPECT_TRUE(desk.fromPhone(2, 1));
    EXPECT_FALSE(desk.fromPhone(1, 1)) << "the desk's hole";
    EXPECT_EQ(desk.groupOf(2), nullptr);
    EXPECT_TRUE(desk.lockCaption(2).isEmpty());
    EXPECT_EQ(desk.writeLines(), lines);
}

TEST_F(DeskOverPhones, TheChairLocksAndUnlocksTheCardOfAPlayersGroup)
{
    ASSERT_NE(desk.groupOf(6), nullptr);
    EXPECT_EQ(desk.groupOf(6)->group, 2);
    EXPECT_EQ(desk.lockCaption(6), QStringLiteral("Lock card"));
    QString error;
    ASSERT_TRUE(desk.setLocked(tournament(), 1, 6, true, &error)) << error.toStdString();
    EXPECT_TRUE(desk.groupOf(6)->locked);
    EXPECT_EQ(desk.lockCaption(5), QStringLiteral("Unlock card")) << "the whole group's card";
    EXPECT_FALSE(desk.groupOf(1)->locked) << "another group stays open";
    // What the phones' side finds by the key.
    PhoneKeys keys(db.dm());
    const auto found = keys.find(desk.groupOf(6)->key);
    ASSERT_TRUE(found && *found);
    EXPECT_TRUE((*found)->group.locked);
    ASSERT_TRUE(desk.setLocked(tournament(), 1, 6, false, &error)) << error.toStdString();
    EXPECT_FALSE(desk.groupOf(6)->locked);
    EXPECT_FALSE(desk.setLocked(tournament(), 1, 999, true, &error)) << "no such player in a group";
    EXPECT_FALSE(error.isEmpty());
}

// The desk read the round open; another computer closed it since: the lock cannot act, says why, and the desk
// shows the round closed.
TEST_F(DeskOverPhones, ALockAfterAnotherComputerClosedTheRoundSaysWhyAndTheDeskFollows)
{
    ASSERT_NE(desk.groupOf(6), nullptr);
    ASSERT_TRUE(PhoneKeys(db.dm()).close(tournament(), 1));
    QString error;
    EXPECT_FALSE(desk.setLocked(tournament(), 1, 6, true, &error));
    EXPECT_EQ(error, QStringLiteral("Round 1 is no longer open to phones (closed here or at another computer)."));
    EXPECT_FALSE(desk.isOpen());
    EXPECT_EQ(PhoneKeys(db.dm()).lockedPlayers(tournament(), 1), std::optional<std::set<int>>(std::set<int>{}));
}

TEST_F(DeskOverPhones, ThePhoneThatChangedACardSinceItWasShownIsNamed)
{
    const Card shown = readStoredCard(db.dm(), tournament(), 6, 1)->holes;
    ASSERT_TRUE(phoneSaves(db.dm(), 2, 6, 3, 4, QStringLiteral("10.1.2.7")));
    const Card afterPhone = readStoredCard(db.dm(), tournament(), 6, 1)->holes;
    const QString start = desk.groupOf(6)->start;
    EXPECT_EQ(desk.changedBy(tournament(), 1, 6, shown, afterPhone),
              QStringLiteral("The phone of group 2 (%1, 10.1.2.7)").arg(start));
    // Another computer changed the card: no phone's write stands for the hole that changed.
    ASSERT_TRUE(deskPosts(6, 4, 5));
    const Card afterDesk = readStoredCard(db.dm(), tournament(), 6, 1)->holes;
    EXPECT_TRUE(desk.changedBy(tournament(), 1, 6, afterPhone, afterDesk).isEmpty());
    // A phone's hole the desk changed since is no longer the phone's doing.
    ASSERT_TRUE(deskPosts(6, 3, 8));
    const Card deskOverPhone = readStoredCard(db.dm(), tournament(), 6, 1)->holes;
    EXPECT_TRUE(desk.changedBy(tournament(), 1, 6, shown, deskOverPhone).isEmpty());
}

TEST(PostedByQuestion, NamesTheWriter)
{
    Card stored{}, typed{};
    stored[0] = 5;
    typed.fill(4);
    EXPECT_EQ(postedByQuestion(QStringLiteral("The phone of group 3 (8:10, 10.0.0.7)"), QStringLiteral("Cole, Cy"),
                               stored, typed),
              QStringLiteral("The phone of group 3 (8:10, 10.0.0.7) posted Cole, Cy's card since you opened it: 5. "
                             "Post 72 over it?"));
    EXPECT_EQ(postedByQuestion({}, QStringLiteral("Cole, Cy"), stored, typed),
              postedElsewhereQuestion(QStringLiteral("Cole, Cy"), stored, typed));
}

} // namespace
} // namespace pinvale::test
