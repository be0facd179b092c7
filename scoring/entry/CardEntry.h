#pragma once

#include <array>
#include <optional>

// One score card typed hole by hole: the 18 values, the cursor and the rules that say where the cursor may go and
// when the card is posted. No widget and no database: the screen feeds it keys and clicks and carries out what the
// outcome asks for.
namespace pinvale::scoring {

using Card = std::array<std::optional<int>, 18>;

// Two cards hold the same scores; an empty hole and 0 count alike.
bool sameCard(const Card& a, const Card& b);

struct CardRules
{
    bool nineHoleRounds = false; // the tournament plays nine-hole rounds
    bool backNine = false;       // ... and this round is played on the back nine
    // Holes the cursor passes over: a team member's team-score holes in a Custom round.
    std::array<bool, 18> skipped{};

    // The holes the round plays: 1-18, 1-9 or 10-18.
    int firstHole() const { return nineHoleRounds && backNine ? 10 : 1; }
    int lastHole() const { return nineHoleRounds && !backNine ? 9 : 18; }
};

// The panel over the nine a nine-hole round does not play, and what it says of the nine that is played.
struct UnplayedNine
{
    int firstHole = 0;
    int lastHole = 0;
    const char* text = "";
};

// Nothing for an 18-hole round.
std::optional<UnplayedNine> unplayedNine(const CardRules& rules);

// What a key asks of the card.
enum class CardKey
{
    Digit,          // value 0..9
    Score,          // a whole score, 20..39
    Clear,          // Backspace
    Next,           // Right, Tab
    Previous,       // Left, Shift+Tab
    PreviousPlayer, // Up
    NextPlayer,     // Down
    Post,           // Alt+P
};

struct CardInput
{
    CardKey key = CardKey::Next;
    int value = 0;
};

enum class PlayerMove
{
    None,
    Previous,
    Next,
};

struct CardOutcome
{
    bool post = false; // the card is to be posted now
    PlayerMove player = PlayerMove::None;
};

// The cursor is always on a hole 1..18 that the round plays.
class CardEntry
{
public:
    void setRules(const CardRules& rules);
    const CardRules& rules() const { return m_rules; }

    // Holes by hole number less one: true where the user typed (a digit, a score, a clear).
    using HoleMarks = std::array<bool, 18>;

    // A new card (the current row's): the cursor stays where it is until focus() places it. `typed` marks the holes
    // the user typed already (the same card shown again after a refused post); none for a card as stored.
    void load(const Card& card, const HoleMarks& typed = {});
    const Card& card() const { return m_card; }
    const HoleMarks& typed() const { return m_typed; }
    // How many holes the user typed since the card was loaded, whatever value each holds now.
    int typedHoles() const;
    int cursor() const { return m_cursor; }

    // Places the cursor for typing: on the first empty hole the round plays (its first hole when the card is full),
    // unless a post happened on the way from hole 9 to hole 10 of an 18-hole card: then it stays where it went.
    void focus();

    CardOutcome handle(const CardInput& input);
    // A click on hole 1..18; the name, or a hole the round does not play, goes to the first hole played.
    void click(int hole);

private:
    CardOutcome moveBy(int step);
    CardOutcome setAndAdvance(int value);
    bool playable(int hole) const;
    int settle(int hole, int step) const;
    bool postsWhenLeaving(int hole) const;

    CardRules m_rules;
    Card m_card{};
    HoleMarks m_typed{};
    int m_cursor = 1;
    bool m_keepCursor = false;
};

} // namespace pinvale::scoring
