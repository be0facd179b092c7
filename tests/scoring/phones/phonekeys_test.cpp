// The phones' scoring keys: one per group of a round's tee sheet, found by the key alone, revoked by closing, and the
// locks and the list of the phones' writes kept with the round.
#include "core/database/SchemaUpgrade.h"
#include "core/database/SettingsRow.h"
#include "scoring/phones/PhoneKeys.h"
#include "scoring/phones/TeeSheetGroups.h"
#include "tests/core/database/VersionBefore.h"
#include "tests/scoring/phones/PhoneField.h"

#include <gtest/gtest.h>

#include <set>

namespace pinvale::test {
namespace {

using namespace scoring;
using phone_field::tournament;

// Collects the players' ids in the order the group lists them, so a test can compare both who is
// in a group and their order against a plain vector.
std::vector<int> idsOf(const std::vector<GroupPlayer>& players)
{
    std::vector<int> ids;
    for (const GroupPlayer& p : players)
        ids.push_back(p.id);
    return ids;
}

// Opens the round to phones and reads back its groups. A failure is only a non-fatal expectation
// here and returns an empty vector, so each caller's own ASSERT on the size stops the test. Tests
// also call it a second time on an open round to show that reopening keeps the keys.
std::vector<PhoneGroup> openedGroups(TestDatabase& db, int round = 1)
{
    PhoneKeys keys(db.dm());
    QString error;
    EXPECT_TRUE(keys.open(tournament(), round, &error)) << error.toStdString();
    const auto groups = keys.groups(tournament(), round, &error);
    EXPECT_TRUE(groups) << error.toStdString();
    return groups.value_or(std::vector<PhoneGroup>{});
}

TEST(PhoneKeys, OpeningARoundGivesEachTeeTimeAKeyOfItsOwnThatOpensOnlyItsPlayers)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    const std::vector<PhoneGroup> groups = openedGroups(db);
    // The team field's 16 members in four-player teams, one team a tee time, make four groups.
    ASSERT_EQ(groups.size(), 4u);
    std::set<QString> keysSeen, starts;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const PhoneGroup& group = groups[g];
        SCOPED_TRACE(g);
        EXPECT_EQ(group.group, int(g) + 1);
        EXPECT_TRUE(isScoringKeyText(group.key)) << group.key.toStdString();
        EXPECT_EQ(group.path(), QStringLiteral("/s/") + group.key);
        EXPECT_FALSE(group.locked);
        EXPECT_FALSE(group.start.isEmpty());
        keysSeen.insert(group.key);
        starts.insert(group.start);
        // Group g, counted from 0, holds members 4g+1 to 4g+4. For example, g = 2 gives 9 to 12,
        // which is what the lookup by groups[2]'s key checks below.
        const int first = 4 * int(g) + 1;
        EXPECT_EQ(idsOf(group.players), (std::vector<int>{first, first + 1, first + 2, first + 3}));
        EXPECT_EQ(group.players.front().name, QStringLiteral("Member %1").arg(first));
    }
    // Both sets drop repeats, so a size equal to the group count proves that every key and every
    // start differ.
    EXPECT_EQ(keysSeen.size(), groups.size()) << "every group has a key of its own";
    EXPECT_EQ(starts.size(), groups.size()) << "every group starts at a time of its own";

    // The key alone finds its group, its round and its tournament, and no other group's players.
    PhoneKeys keys(db.dm());
    // The outer optional is empty only when the read fails. The inner one is empty for a key that
    // opens no group, so both levels are checked.
    const auto found = keys.find(groups[2].key, &error);
    ASSERT_TRUE(found) << error.toStdString();
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->tournament, tournament());
    EXPECT_EQ((*found)->round, 1);
    EXPECT_EQ((*found)->group.group, 3);
    EXPECT_EQ(idsOf((*found)->group.players), (std::vector<int>{9, 10, 11, 12}));
    // Members 8 and 13 sit just outside group 3's range of 9 to 12, one on each side.
    EXPECT_TRUE((*found)->group.hasPlayer(9));
    EXPECT_FALSE((*found)->group.hasPlayer(8));
    EXPECT_FALSE((*found)->group.hasPlayer(13));

    // Opening again keeps every key; the other round stays closed.
    EXPECT_EQ(idsOf(openedGroups(db).front().players), idsOf(groups.front().players));
    const auto again = keys.groups(tournament(), 1, &error);
    ASSERT_TRUE(again);
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ((*again)[g].key, groups[g].key);
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(true));
    // Only round 1 was opened, so round 2 must read as closed rather than as a failed read.
    EXPECT_EQ(keys.isOpen(tournament(), 2), std::optional<bool>(false));
}

TEST(PhoneKeys, SeveralTeamsThatStartTogetherAreOneGroup)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildIndividualField(db, &error, 10)) << error.toStdString();
    // The tee sheet's own grouping is read directly, so the keyed groups can be matched against it
    // team for team and start for start.
    const auto sheet = teeSheetGroups(db.dm(), tournament(), 1, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    const std::vector<PhoneGroup> groups = openedGroups(db);
    ASSERT_EQ(groups.size(), sheet->size());
    // The sheet's own timing of an individual field with nothing set up: two players a tee time.
    ASSERT_EQ(groups.size(), 5u);
    std::set<int> everyone;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].teams, (*sheet)[g].teams);
        EXPECT_EQ(groups[g].start, (*sheet)[g].start);
        EXPECT_EQ(groups[g].teams.size(), 2u);
        EXPECT_EQ(groups[g].players.size(), 2u);
        for (const GroupPlayer& p : groups[g].players)
            EXPECT_TRUE(everyone.insert(p.id).second) << "player " << p.id << " in two groups";
    }
    EXPECT_EQ(everyone.size(), 10u);
}

TEST(PhoneKeys, ClosingRevokesEveryKeyAndReopeningGivesNewOnes)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    const std::vector<PhoneGroup> before = openedGroups(db);
    ASSERT_FALSE(before.empty());
    // Round 2 is opened as well, so the test can show that closing round 1 leaves round 2's keys
    // alone.
    const std::vector<PhoneGroup> otherRound = openedGroups(db, 2);
    PhoneKeys keys(db.dm());
    ASSERT_TRUE(keys.close(tournament(), 1, &error)) << error.toStdString();
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(false));
    for (const PhoneGroup& group : before) {
        const auto found = keys.find(group.key, &error);
        ASSERT_TRUE(found) << error.toStdString();
        // The read must still succeed; only the inner optional goes empty for a revoked key.
        EXPECT_FALSE(found->has_value()) << "a revoked key still opens group " << group.group;
    }
    // The other round's keys are its own.
    EXPECT_TRUE(keys.find(otherRound.front().key).value_or(std::nullopt).has_value());

    // A revoked key is still known as one the program gave out: its group, told closed; one never given is not.
    for (const PhoneGroup& group : before) {
        // Unlike find, findIssued also returns a revoked key's group, flagged as revoked. This
        // tells a closed round's key apart from one that was never given out.
        const auto issued = keys.findIssued(group.key, &error);
        ASSERT_TRUE(issued) << error.toStdString();
        ASSERT_TRUE(issued->has_value()) << "revoked key of group " << group.group << " taken for a guess";
        EXPECT_TRUE((*issued)->group.revoked);
        EXPECT_EQ((*issued)->group.group, group.group);
        EXPECT_EQ(idsOf((*issued)->group.players), idsOf(group.players));
    }
    // A freshly drawn key was never stored, so even findIssued finds nothing for it.
    EXPECT_FALSE(keys.findIssued(*newScoringKey()).value_or(std::nullopt).has_value());
    EXPECT_FALSE(keys.findIssued(otherRound.front().key).value_or(std::nullopt)->group.revoked);

    const std::vector<PhoneGroup> after = openedGroups(db);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t g = 0; g < after.size(); ++g) {
        // Reopening issues new keys, while each group keeps its number, position by position.
        EXPECT_NE(after[g].key, before[g].key);
        EXPECT_EQ(after[g].group, before[g].group) << "reopened, the groups keep their numbers";
        EXPECT_FALSE(after[g].revoked);
        EXPECT_TRUE(keys.find(after[g].key).value_or(std::nullopt).has_value());
    }
    // The old key stays dead after the reopening: find rejects it, and findIssued still knows it
    // as revoked.
    EXPECT_FALSE(keys.find(before.front().key).value_or(std::nullopt).has_value());
    EXPECT_TRUE(keys.findIssued(before.front().key).value_or(std::nullopt)->group.revoked);
    // Locking after the reopening locks the group's new key only.
    ASSERT_TRUE(keys.setLocked(tournament(), 1, 1, true, &error)) << error.toStdString();
    EXPECT_TRUE(keys.find(after.front().key).value_or(std::nullopt)->group.locked);
}

// Each group's phone opens on the hole the group tees off on: with a shotgun its own hole, else the first.
TEST(PhoneKeys, EachGroupKnowsTheHoleItStartsOn)
{
    struct Case
    {
        // 0 keeps the sheet's tee times, so every group starts on hole 1. Otherwise group g starts
        // on firstShotgunHole + g; for example, 12 gives 12, 13, 14 and 15.
        int firstShotgunHole; // 0: tee times
        std::vector<int> startHoles;
    };
    for (const Case& c : {Case{0, {1, 1, 1, 1}}, Case{5, {5, 6, 7, 8}}, Case{12, {12, 13, 14, 15}}}) {
        SCOPED_TRACE(c.firstShotgunHole);
        TestDatabase db;
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
        if (c.firstShotgunHole > 0)
            ASSERT_TRUE(phone_field::shotgunFrom(db, 1, c.firstShotgunHole, &error)) << error.toStdString();
        const std::vector<PhoneGroup> groups = openedGroups(db);
        ASSERT_EQ(groups.size(), c.startHoles.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(groups[g].startHole, c.startHoles[g]) << groups[g].start.toStdString();
            // The start hole stored with the key must match the one given when the round opened.
            EXPECT_EQ(PhoneKeys(db.dm()).find(groups[g].key).value_or(std::nullopt)->group.startHole,
                      c.startHoles[g]);
            // Under a shotgun, the group's start text names its hole first, so a group starting on
            // hole 5 begins with "Hole 5-".
            if (c.firstShotgunHole > 0)
                EXPECT_TRUE(groups[g].start.startsWith(QStringLiteral("Hole %1-").arg(c.startHoles[g])))
                    << groups[g].start.toStdString();
        }
    }
}

// A database of the version before, its round open to phones (keys without a start hole, deleted when the round
// closed): its first start adds both and stamps it, its keys open their groups as before, from hole 1, and the
// round's close now keeps them, revoked, to be told apart from keys never given out.
TEST(PhoneKeys, TheVersionBeforesOpenKeysStayOpenAndAreKeptOnceRevoked)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    // A shotgun from hole 5 puts every group off hole 1. A start hole of 1 after the upgrade can
    // therefore only come from the upgrade's default.
    ASSERT_TRUE(phone_field::shotgunFrom(db, 1, 5, &error)) << error.toStdString();
    const std::vector<PhoneGroup> before = openedGroups(db);
    ASSERT_FALSE(before.empty());
    // Dropping both columns brings the keys table back to the older layout while the round stays
    // open.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE PHONEKEYS DROP STARTHOLE, DROP REVOKED"))) << db.lastError().toStdString();

    const StampOutcome outcome = upgradeFromTheVersionBefore(db);
    ASSERT_TRUE(outcome.upgraded) << outcome.error.toStdString();
    // The upgrade must leave the registry stamped with the current version.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);

    PhoneKeys keys(db.dm());
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(true));
    const auto groups = keys.groups(tournament(), 1, &error);
    ASSERT_TRUE(groups) << error.toStdString();
    ASSERT_EQ(groups->size(), before.size());
    for (std::size_t g = 0; g < before.size(); ++g) {
        const auto found = keys.find(before[g].key, &error);
        ASSERT_TRUE(found && found->has_value()) << g << ": " << error.toStdString();
        EXPECT_EQ(idsOf((*found)->group.players), idsOf(before[g].players)) << g;
        EXPECT_FALSE((*found)->group.revoked) << g;
        // The group really starts on hole 5 or later, but its key predates stored start holes, so
        // it reads back as hole 1.
        EXPECT_EQ((*found)->group.startHole, 1) << "a key given out before start holes were kept";
    }
    // Closing now keeps the old keys as revoked instead of deleting them, which the loop below
    // checks through findIssued.
    ASSERT_TRUE(keys.close(tournament(), 1, &error)) << error.toStdString();
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(false));
    for (const PhoneGroup& group : before) {
        const auto live = keys.find(group.key);
        ASSERT_TRUE(live);
        EXPECT_FALSE(live->has_value()) << "a revoked key opens nothing";
        const auto issued = keys.findIssued(group.key);
        ASSERT_TRUE(issued && issued->has_value());
        EXPECT_TRUE((*issued)->group.revoked);
    }
}

TEST(PhoneKeys, AKeyOfAnyOtherFormOrNeverGivenFindsNothing)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    const std::vector<PhoneGroup> groups = openedGroups(db);
    ASSERT_FALSE(groups.empty());
    const QString key = groups.front().key;
    PhoneKeys keys(db.dm());
    // The texts are wrong lengths, wrong case, characters outside the key's digits, query-like
    // text, a wildcard, and a well-formed key that was never given out. None may match.
    for (const QString& text : {QString(), key.left(31), key + u'0', key.toUpper(), QString(32, u'g'),
                                QStringLiteral("' OR 1=1 OR SCORINGKEY <> '"), QStringLiteral("%"),
                                QString(32, u'0'), *newScoringKey()}) {
        const auto found = keys.find(text, &error);
        // A malformed key is an ordinary "not found", never a failed read.
        ASSERT_TRUE(found) << text.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(found->has_value()) << text.toStdString();
    }
    // Upper case already fails the text check itself, so the key's digits must be lower case.
    EXPECT_FALSE(isScoringKeyText(key.toUpper()));
    // The real key still works, which shows that the misses above are not caused by a broken
    // lookup.
    EXPECT_TRUE(keys.find(key).value_or(std::nullopt).has_value());
}

TEST(PhoneKeys, NewKeysAreNeverTheSame)
{
    std::set<QString> drawn;
    // 2000 draws, each checked for form and for never repeating an earlier one.
    for (int i = 0; i < 2000; ++i) {
        const std::optional<QString> key = newScoringKey();
        ASSERT_TRUE(key);
        ASSERT_TRUE(isScoringKeyText(*key)) << key->toStdString();
        EXPECT_TRUE(drawn.insert(*key).second) << key->toStdString();
    }
    // Every hex digit turns up in every place: no byte of the key is fixed.
    for (int at = 0; at < 32; ++at) {
        std::set<QChar> digits;
        for (const QString& key : drawn)
            digits.insert(key[at]);
        EXPECT_EQ(digits.size(), 16u) << "place " << at;
    }
}

TEST(PhoneKeys, AGroupsCardLocksAndUnlocksAlone)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    const std::vector<PhoneGroup> groups = openedGroups(db);
    PhoneKeys keys(db.dm());
    ASSERT_TRUE(keys.setLocked(tournament(), 1, 2, true, &error)) << error.toStdString();
    for (const PhoneGroup& group : groups)
        EXPECT_EQ(keys.find(group.key).value_or(std::nullopt)->group.locked, group.group == 2) << group.group;
    ASSERT_TRUE(keys.setLocked(tournament(), 1, 2, false, &error)) << error.toStdString();
    EXPECT_FALSE(keys.find(groups[1].key).value_or(std::nullopt)->group.locked);
}

TEST(PhoneKeys, ThePhonesWritesAreListedForTheirRoundInOrder)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    PhoneKeys keys(db.dm());
    // Each write is recorded with its leading member empty. The addresses include an IPv6 one with
    // a zone, a cleared hole has an empty after, and a first save has an empty before.
    const std::vector<PhoneWrite> made{{{}, QStringLiteral("192.168.1.40"), 1, 2, 1, std::nullopt, 5},
                                       {{}, QStringLiteral("fe80::1%wlan0"), 1, 3, 1, std::nullopt, 4},
                                       {{}, QStringLiteral("192.168.1.40"), 1, 2, 1, 5, 6},
                                       {{}, QStringLiteral("192.168.1.41"), 2, 6, 18, 3, std::nullopt}};
    for (const PhoneWrite& write : made)
        ASSERT_TRUE(keys.record(tournament(), 1, write, &error)) << error.toStdString();
    // This write goes to round 2, so it must not show up in round 1's list, which keeps the list's
    // size equal to made's.
    ASSERT_TRUE(keys.record(tournament(), 2, made.front(), &error)) << error.toStdString();
    ASSERT_TRUE(db.dm().commitRetaining(&error));
    const auto listed = keys.writes(tournament(), 1, &error);
    ASSERT_TRUE(listed) << error.toStdString();
    ASSERT_EQ(listed->size(), made.size());
    // Comparing by position checks that the writes are listed in the order they were recorded,
    // each with a valid time.
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        const PhoneWrite& w = (*listed)[i];
        EXPECT_EQ(w.address, made[i].address);
        EXPECT_EQ(w.group, made[i].group);
        EXPECT_EQ(w.playerId, made[i].playerId);
        EXPECT_EQ(w.hole, made[i].hole);
        EXPECT_EQ(w.before, made[i].before);
        EXPECT_EQ(w.after, made[i].after);
        EXPECT_TRUE(w.at.isValid());
    }
}

TEST(PhoneKeys, TheRoundClosesToPhonesOnceItsLastCardIsPosted)
{
    TestDatabase db;
    QString error;
    // Eight players make two groups of four.
    ASSERT_TRUE(phone_field::buildTeamField(db, &error, 8)) << error.toStdString();
    openedGroups(db);
    PhoneKeys keys(db.dm());
    for (int id = 1; id <= 7; ++id)
        ASSERT_TRUE(posting_field::postPostingCard(db.dm(), id, 1, posting_field::postingCard(id, 1), &error))
            << error.toStdString();
    // With one card still unposted, closeWhenComplete reports false and leaves the round open.
    EXPECT_EQ(keys.closeWhenComplete(tournament(), 1, &error), std::optional<bool>(false)) << error.toStdString();
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(true)) << "one card still out";
    ASSERT_TRUE(posting_field::postPostingCard(db.dm(), 8, 1, posting_field::postingCard(8, 1), &error));
    // The eighth card completes the round: closeWhenComplete closes it and reports true.
    EXPECT_EQ(keys.closeWhenComplete(tournament(), 1, &error), std::optional<bool>(true)) << error.toStdString();
    EXPECT_EQ(keys.isOpen(tournament(), 1), std::optional<bool>(false));
    // True only marks the call that does the closing; on a round already closed it reports false.
    EXPECT_EQ(keys.closeWhenComplete(tournament(), 1, &error), std::optional<bool>(false)) << "closed already";
}

} // namespace
} // namespace pinvale::test
