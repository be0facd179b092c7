#pragma once

#include "scoring/entry/CardEntry.h"

#include <QString>
#include <Qt>

#include <optional>

// The keyboard of card entry: which key, with which modifiers and text, asks what of the card.
namespace pinvale::scoring {

struct KeyVerdict
{
    std::optional<CardInput> input; // what the key asks of the card, if anything
    bool consumed = false;          // the key stops here (the card's keys, and every other key that would type)
};

// A key pressed: digits and the shifted digits of a US keyboard ("!" 21 ... "(" 29, ")" 20) come from the key's
// text; arrows, Tab and Backspace from the key code; Alt+P posts. Letters, signs, space and paste change nothing.
KeyVerdict cardKeyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A key released: Ctrl+Shift with a digit (exactly those two modifiers) gives 30 to 39. The digit comes from the
// key code, which with Shift held may be the US shifted symbol of the digit.
KeyVerdict cardKeyReleased(int key, Qt::KeyboardModifiers modifiers);

} // namespace pinvale::scoring
