// Card entry: the keys of the entry grid and the card's cursor and post rules, without a window.
#include "scoring/entry/CardEntry.h"
#include "scoring/entry/EntryKeys.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale::scoring;

namespace {

// A key as a test writes it: "5", "!", "Right", "Left", "Tab", "Backtab", "Back", "Down", "a", "Ctrl+V",
// "Ctrl+Shift+0" (taken up on release), "Ctrl+Shift+Alt+0", "Ctrl+Shift+)" (the shifted symbol's key code).
struct Typed
{
    // Set when the key made the card ask for a post.
    bool post = false;
    // The move to another player that the key asked for, if any.
    PlayerMove player = PlayerMove::None;
    // Whether the key verdict swallowed the key, even when it typed nothing.
    bool consumed = false;
};

// Turns a key written as in the comment above into the key functions' calls, then hands any
// resulting input to the card.
Typed press(CardEntry& card, const QString& key)
{
    Typed out;
    KeyVerdict verdict;
    // A Ctrl+Shift chord must be swallowed on press without typing anything; only its release
    // carries the value.
    if (key.startsWith(QStringLiteral("Ctrl+Shift+"))) {
        // 11 is the length of "Ctrl+Shift+"; 4 below is the length of "Alt+".
        QString rest = key.mid(11);
        Qt::KeyboardModifiers mods = Qt::ControlModifier | Qt::ShiftModifier;
        if (rest.startsWith(QStringLiteral("Alt+"))) {
            mods |= Qt::AltModifier;
            rest = rest.mid(4);
        }
        // The first remaining character's code stands in as the key code, so "Ctrl+Shift+@" sends
        // the code of '@', not of '2'.
        const int code = rest.at(0).unicode();
        EXPECT_TRUE(cardKeyPressed(code, mods, QString()).consumed) << key.toStdString();
        EXPECT_FALSE(cardKeyPressed(code, mods, QString()).input) << key.toStdString();
        verdict = cardKeyReleased(code, mods);
    } else if (key == QStringLiteral("Ctrl+V")) {
        verdict = cardKeyPressed(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    } else {
        // Named keys map to their Qt codes; Backtab is sent with Shift held, as Qt delivers it.
        static const QMap<QString, int> named{{"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
                                              {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab},
                                              {"Back", Qt::Key_Backspace}, {"Down", Qt::Key_Down},
                                              {"Up", Qt::Key_Up}};
        // Any other key sends its first character, upper-cased, as the key code and the typed
        // string as its text, so "a" becomes Key_A with text "a".
        if (named.contains(key))
            verdict = cardKeyPressed(named.value(key), key == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier, {});
        else
            verdict = cardKeyPressed(key.at(0).toUpper().unicode(), Qt::NoModifier, key);
    }
    out.consumed = verdict.consumed;
    // Only a verdict carrying input reaches the card, so refused keys leave post and player at
    // their defaults.
    if (verdict.input) {
        const CardOutcome o = card.handle(*verdict.input);
        out.post = o.post;
        out.player = o.player;
    }
    return out;
}

// Presses the keys and returns the holes posted after (the cursor's hole before each post).
QList<int> type(CardEntry& card, const QStringList& keys)
{
    QList<int> posts;
    for (const QString& key : keys) {
        // The cursor is read before the key because a post also moves the cursor on; what is
        // recorded is the hole that was left.
        const int before = card.cursor();
        if (press(card, key).post)
            posts << before;
    }
    return posts;
}

// Fills only the listed 1-based holes and leaves every other hole empty.
Card cardOf(std::initializer_list<std::pair<int, int>> holes)
{
    Card c{};
    for (auto [h, v] : holes)
        c[static_cast<std::size_t>(h - 1)] = v;
    return c;
}

} // namespace

// Each row: keys typed on hole 1 of an empty card (or one holding `start` on hole 1), the value of hole 1 after
// them and where the cursor is.
TEST(CardKeys, TypeTheScoreOfAHole)
{
    struct Case
    {
        const char* what;
        std::optional<int> start;
        QStringList keys;
        std::optional<int> hole1;
        int cursor;
    };
    // Two digits build one score: "1" then "1" leaves 1 waiting on hole 1, and the second "1"
    // makes 11 and moves to hole 2. The shifted symbols add twenty, so ")" is 20 and "(" is 29; a
    // Ctrl+Shift chord adds thirty.
    const std::vector<Case> cases{
        {"one then one is eleven", {}, {"1", "1"}, 11, 2},
        {"one then nine is nineteen", {}, {"1", "9"}, 19, 2},
        {"one waits for a second digit", {}, {"1"}, 1, 1},
        {"one then Right is a hole in one", {}, {"1", "Right"}, 1, 2},
        {"a digit moves on", {}, {"4"}, 4, 2},
        {"zero empties and stays", 5, {"0"}, std::nullopt, 1},
        {"Backspace empties and stays", 5, {"Back"}, std::nullopt, 1},
        {"a cell holding one takes any digit as ten and more", 1, {"4"}, 14, 2},
        {"shifted zero is twenty", {}, {")"}, 20, 2},
        {"shifted one is twenty-one", {}, {"!"}, 21, 2},
        {"shifted nine is twenty-nine", {}, {"("}, 29, 2},
        {"Ctrl+Shift+0 is thirty", {}, {"Ctrl+Shift+0"}, 30, 2},
        {"Ctrl+Shift with the shifted symbol's key code", {}, {"Ctrl+Shift+@"}, 32, 2},
        {"Ctrl+Shift+Alt+0 is nothing", 5, {"Ctrl+Shift+Alt+0"}, 5, 1},
        {"letters change nothing", 5, {"a", "Z", " ", "-", "+", "."}, 5, 1},
        {"paste changes nothing", 5, {"Ctrl+V"}, 5, 1},
        {"Tab and Shift+Tab move", {}, {"Tab", "Tab", "Backtab"}, std::nullopt, 2},
    };
    // Each case starts on a fresh card with the cursor clicked onto hole 1, and SCOPED_TRACE names
    // the case in failures.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardEntry card;
        card.load(c.start ? cardOf({{1, *c.start}}) : Card{});
        card.click(1);
        type(card, c.keys);
        EXPECT_EQ(card.card()[0], c.hole1);
        EXPECT_EQ(card.cursor(), c.cursor);
    }
}

TEST(CardKeys, RefusedKeysAreConsumedAndArrowsAskForPlayers)
{
    CardEntry card;
    EXPECT_TRUE(press(card, "a").consumed);
    EXPECT_TRUE(press(card, "Ctrl+V").consumed);
    EXPECT_EQ(press(card, "Down").player, PlayerMove::Next);
    EXPECT_EQ(press(card, "Up").player, PlayerMove::Previous);
    // A Post key handed straight to the card asks for a post without typing anything.
    EXPECT_TRUE(card.handle({CardKey::Post}).post);
    // Enter types nothing and goes on to the screen.
    EXPECT_FALSE(cardKeyPressed(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")).input);
}

// A whole 18-hole card: posts after hole 9 (the cursor goes on to 10) and after 18 (back to the first empty hole,
// hole 1 when the card is full).
TEST(CardPosting, EighteenHoleCardPostsAfterNineAndEighteen)
{
    CardEntry card;
    card.focus();
    ASSERT_EQ(card.cursor(), 1);
    QStringList keys;
    // Scores cycle 4, 5, 6, 3 (hole 1 is 3 + 1, hole 4 is 3 + 0), one key per hole.
    for (int h = 1; h <= 18; ++h)
        keys << QString::number(3 + h % 4);
    // The first nine keys post once, as the cursor leaves hole 9.
    EXPECT_EQ(type(card, keys.mid(0, 9)), QList<int>{9});
    EXPECT_EQ(card.cursor(), 10);
    card.focus(); // the re-read after the post keeps the cursor where it went
    EXPECT_EQ(card.cursor(), 10);
    EXPECT_EQ(type(card, keys.mid(9)), QList<int>{18});
    // With all 18 holes filled there is no empty hole, so focus puts the cursor back on hole 1.
    card.focus();
    EXPECT_EQ(card.cursor(), 1);
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(card.card()[static_cast<std::size_t>(h - 1)], 3 + h % 4);
}

TEST(CardPosting, LeavingNineOrEighteenPostsInEitherDirection)
{
    CardEntry card;
    // Holes 1 to 4 are filled, so hole 5 is the first empty hole that leaving 18 falls back to.
    card.load(cardOf({{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    card.click(9);
    EXPECT_EQ(type(card, {"Left"}), QList<int>{9});
    EXPECT_EQ(card.cursor(), 8);
    card.click(18);
    EXPECT_EQ(type(card, {"Left"}), QList<int>{18});
    EXPECT_EQ(card.cursor(), 5); // the first empty hole
    card.click(10);
    EXPECT_TRUE(type(card, {"Left"}).isEmpty()); // from 10 to 9 leaves no posting hole
    EXPECT_EQ(card.cursor(), 9);
    card.click(1);
    EXPECT_TRUE(type(card, {"Left"}).isEmpty());
    EXPECT_EQ(card.cursor(), 1);
}

TEST(CardPosting, NineHoleRoundsKeepToTheirNine)
{
    CardEntry front;
    // As the checks below show, this round keeps the cursor within holes 1 to 9; with the second
    // flag set it keeps to holes 10 to 18.
    front.setRules({true, false, {}});
    front.focus();
    // Eight 4s and a 5 fill holes 1 to 9, and leaving 9 posts.
    EXPECT_EQ(type(front, {"4", "4", "4", "4", "4", "4", "4", "4", "5"}), QList<int>{9});
    front.focus();
    EXPECT_EQ(front.cursor(), 1);
    front.click(12);
    EXPECT_EQ(front.cursor(), 1) << "a click on the back nine of a front-nine round";

    CardEntry back;
    back.setRules({true, true, {}});
    back.focus();
    EXPECT_EQ(back.cursor(), 10);
    EXPECT_TRUE(type(back, {"Left", "Backtab"}).isEmpty());
    EXPECT_EQ(back.cursor(), 10) << "holes 1 to 9 cannot be reached";
    back.click(3);
    EXPECT_EQ(back.cursor(), 10);
    EXPECT_EQ(type(back, {"4", "4", "4", "4", "4", "4", "4", "4", "5"}), QList<int>{18});
    back.focus();
    EXPECT_EQ(back.cursor(), 10);
    EXPECT_FALSE(back.card()[0]);
}

TEST(CardPosting, CustomRoundSkipsTeamHolesInTheDirectionOfTravel)
{
    CardRules rules;
    // The skipped array is 0-based, so index 2 is hole 3.
    rules.skipped[2] = rules.skipped[3] = true; // holes 3 and 4
    rules.skipped[8] = true;                    // hole 9
    CardEntry card;
    card.setRules(rules);
    card.click(2);
    // Right from hole 2 passes skipped holes 3 and 4 and lands on 5; Left from 5 lands back on 2.
    type(card, {"Right"});
    EXPECT_EQ(card.cursor(), 5);
    type(card, {"Left"});
    EXPECT_EQ(card.cursor(), 2);
    card.click(8);
    // Typing on hole 8 moves past skipped hole 9 to hole 10, and the post is recorded for hole 8.
    EXPECT_EQ(type(card, {"5"}), QList<int>{8}) << "passing over hole 9 leaves it";
    EXPECT_EQ(card.cursor(), 10);
    // A click on a skipped hole moves forward to the next hole the member scores.
    card.click(3);
    EXPECT_EQ(card.cursor(), 5);
    card.load({});
    card.focus();
    EXPECT_EQ(card.cursor(), 1);
    // Holes 1 and 2 are filled and 3 and 4 are skipped, so the first empty scored hole is 5.
    card.load(cardOf({{1, 4}, {2, 4}}));
    card.focus();
    EXPECT_EQ(card.cursor(), 5) << "the first empty hole the member scores";
}

TEST(CardEquality, EmptyAndZeroAreAlike)
{
    // sameCard counts a 0 on a hole as that hole being empty.
    EXPECT_TRUE(sameCard(cardOf({{1, 0}}), Card{}));
    EXPECT_TRUE(sameCard(cardOf({{1, 4}, {18, 5}}), cardOf({{1, 4}, {18, 5}})));
    EXPECT_FALSE(sameCard(cardOf({{1, 4}}), cardOf({{1, 5}})));
    EXPECT_FALSE(sameCard(cardOf({{18, 4}}), Card{}));
}
