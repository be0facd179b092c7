#pragma once

namespace pinvale {

// A box that moves the cursor on by itself once its value is complete meets users who press Tab or Enter as well.
// Remembers the automatic move until the next key, so that such a key confirms the move already made instead of
// skipping the following box.
class AdvanceEcho
{
public:
    // The cursor has just moved on by itself.
    void moved() { m_justMoved = true; }
    // The cursor was placed by other means (a click).
    void forget() { m_justMoved = false; }
    // A key pressed in a box (a Qt::Key). True when it is a Tab, Enter or Return right after an automatic move: it
    // is to be dropped. Modifier keys alone leave the memory as it is; any other key ends it.
    bool dropsKey(int key);

private:
    bool m_justMoved = false;
};

} // namespace pinvale
