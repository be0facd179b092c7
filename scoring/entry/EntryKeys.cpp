/*
 * Maps Qt key events to card input. Presses give digits, whole scores 20-29, moves and Post;
 * releases of Ctrl+Shift with a digit give scores 30-39.
 */
#include "scoring/entry/EntryKeys.h"

namespace pinvale::scoring {
namespace {

// The US keyboard's shifted digits ")!@#$%^&*(" stand for 0 to 9.
constexpr char16_t kShiftedDigits[] = u")!@#$%^&*(";

// The index in kShiftedDigits is the digit: ')' is 0, '!' is 1 and '(' is 9.
std::optional<int> shiftedDigit(char16_t c)
{
    for (int d = 0; d < 10; ++d)
        if (kShiftedDigits[d] == c)
            return d;
    return std::nullopt;
}

std::optional<int> digitOfKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // Qt's key codes for printable ASCII equal the character, so with Shift held the code may be
    // '#', which gives 3.
    if (key > 0 && key < 0x80)
        return shiftedDigit(static_cast<char16_t>(key));
    return std::nullopt;
}

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

KeyVerdict cardKeyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Keypad and other modifiers are dropped, so only these four decide what counts as a chord.
    const Qt::KeyboardModifiers held = modifiers & kChordModifiers;
    switch (key) {
    case Qt::Key_Up:
        return {CardInput{CardKey::PreviousPlayer}, true};
    case Qt::Key_Down:
        return {CardInput{CardKey::NextPlayer}, true};
    case Qt::Key_Right:
        return {CardInput{CardKey::Next}, true};
    case Qt::Key_Left:
        return {CardInput{CardKey::Previous}, true};
    case Qt::Key_Tab:
        return {CardInput{held & Qt::ShiftModifier ? CardKey::Previous : CardKey::Next}, true};
    case Qt::Key_Backtab:
        return {CardInput{CardKey::Previous}, true};
    case Qt::Key_Backspace:
        return {CardInput{CardKey::Clear}, true};
    default:
        break;
    }
    // Alt must be alone; Alt+Shift+P falls to the chord case below and does nothing.
    if (key == Qt::Key_P && held == Qt::AltModifier)
        return {CardInput{CardKey::Post}, true};
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // Chords never type; Ctrl+Shift+digit is taken up when it is released. Paste is refused like any chord.
        return {std::nullopt, true};
    }
    if (text.size() == 1) {
        const char16_t c = text.at(0).unicode();
        if (c >= u'0' && c <= u'9')
            return {CardInput{CardKey::Digit, c - u'0'}, true};
        // Typing '!' gives 20 + 1 = 21; typing ')' gives 20.
        if (const auto d = shiftedDigit(c))
            return {CardInput{CardKey::Score, 20 + *d}, true};
    }
    // Anything else that would type is refused; keys that type nothing (Enter, Escape, F-keys) go on.
    return {std::nullopt, !text.isEmpty()};
}

KeyVerdict cardKeyReleased(int key, Qt::KeyboardModifiers modifiers)
{
    // Any other set, such as Ctrl alone or Ctrl+Shift+Alt, returns a verdict that is not consumed.
    if ((modifiers & kChordModifiers) != (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    if (const auto d = digitOfKey(key))
        return {CardInput{CardKey::Score, 30 + *d}, true};
    return {};
}

} // namespace pinvale::scoring
