#include "scoring/entry/CardEntry.h"

#include <algorithm>

namespace pinvale::scoring {

bool sameCard(const Card& a, const Card& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value_or(0) != b[i].value_or(0))
            return false;
    return true;
}

std::optional<UnplayedNine> unplayedNine(const CardRules& rules)
{
    if (!rules.nineHoleRounds)
        return std::nullopt;
    if (rules.backNine)
        return UnplayedNine{1, 9, "Back Nine Scoring Only .............................."};
    return UnplayedNine{10, 18, "Front Nine Scoring Only ..........................."};
}

void CardEntry::setRules(const CardRules& rules)
{
    m_rules = rules;
    m_cursor = settle(m_cursor, 1);
}

void CardEntry::load(const Card& card, const HoleMarks& typed)
{
    m_card = card;
    m_typed = typed;
}

int CardEntry::typedHoles() const
{
    return static_cast<int>(std::count(m_typed.begin(), m_typed.end(), true));
}

bool CardEntry::playable(int hole) const
{
    return hole >= m_rules.firstHole() && hole <= m_rules.lastHole() && !m_rules.skipped[hole - 1];
}

// The nearest hole from `hole` on in the direction `step` that can take a score; the hole itself when none.
int CardEntry::settle(int hole, int step) const
{
    for (int h = hole; h >= 1 && h <= 18; h += step)
        if (playable(h))
            return h;
    for (int h = hole; h >= 1 && h <= 18; h -= step)
        if (playable(h))
            return h;
    return hole;
}

void CardEntry::focus()
{
    if (m_keepCursor) {
        m_keepCursor = false;
        return;
    }
    for (int h = m_rules.firstHole(); h <= m_rules.lastHole(); ++h) {
        if (playable(h) && !m_card[h - 1]) {
            m_cursor = h;
            return;
        }
    }
    m_cursor = settle(m_rules.firstHole(), 1);
}

void CardEntry::click(int hole)
{
    m_keepCursor = false;
    if (hole < m_rules.firstHole() || hole > m_rules.lastHole())
        hole = m_rules.firstHole();
    m_cursor = settle(hole, 1);
}

bool CardEntry::postsWhenLeaving(int hole) const
{
    if (m_rules.nineHoleRounds)
        return hole == m_rules.lastHole();
    return hole == 9 || hole == 18;
}

// Moves one place in the direction of `step`, passing over the holes the round skips. Leaving hole 9 of an 18-hole
// card posts and the cursor goes on to where it was going; leaving the last hole the round plays posts and the
// cursor goes to the first empty hole. With nowhere to go the cursor stays.
CardOutcome CardEntry::moveBy(int step)
{
    const int lowest = m_rules.firstHole();
    const int pastLast = m_rules.lastHole() + 1;
    bool post = false;
    bool endOfPass = false;
    int h = m_cursor;
    do {
        if (h + step < lowest || h + step > pastLast)
            return {};
        if (postsWhenLeaving(h)) {
            post = true;
            endOfPass = h == m_rules.lastHole();
        }
        h += step;
    } while (h < pastLast && !playable(h));

    m_cursor = h;
    m_keepCursor = post && !endOfPass;
    if (endOfPass)
        focus();
    return {post, PlayerMove::None};
}

CardOutcome CardEntry::setAndAdvance(int value)
{
    if (m_cursor < 1 || m_cursor > 18)
        return {};
    m_card[m_cursor - 1] = value;
    return moveBy(1);
}

CardOutcome CardEntry::handle(const CardInput& input)
{
    const bool onHole = m_cursor >= 1 && m_cursor <= 18;
    const bool typing = input.key == CardKey::Digit || input.key == CardKey::Score || input.key == CardKey::Clear;
    if (onHole && typing)
        m_typed[static_cast<std::size_t>(m_cursor - 1)] = true;
    switch (input.key) {
    case CardKey::Digit: {
        if (!onHole || input.value < 0 || input.value > 9)
            return {};
        std::optional<int>& cell = m_card[m_cursor - 1];
        if (cell.value_or(0) == 1)
            return setAndAdvance(10 + input.value);
        if (input.value == 0) {
            cell.reset();
            return {};
        }
        cell = input.value;
        if (input.value == 1)
            return {}; // a second digit may follow
        return moveBy(1);
    }
    case CardKey::Score:
        if (input.value < 20 || input.value > 39)
            return {};
        return setAndAdvance(input.value);
    case CardKey::Clear:
        if (onHole)
            m_card[m_cursor - 1].reset();
        return {};
    case CardKey::Next:
        return moveBy(1);
    case CardKey::Previous:
        return moveBy(-1);
    case CardKey::PreviousPlayer:
        return {false, PlayerMove::Previous};
    case CardKey::NextPlayer:
        return {false, PlayerMove::Next};
    case CardKey::Post:
        return {true, PlayerMove::None};
    }
    return {};
}

} // namespace pinvale::scoring
