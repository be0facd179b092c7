#pragma once

// How the board's window comes forward when its cycle starts over. It may stand in front on a screen of its own,
// but it never takes the keyboard from another window of the program: the user types scores there, and a key
// typed into the board is a score lost. Nor does it cover that window on the screen they share.
namespace pinvale::board {

struct ComingForward
{
    bool raise = false;
    bool activate = false;
    bool operator==(const ComingForward&) const = default;
};

// `otherWindowActive`: another window of the program has the keyboard; `sameScreen`: that window stands on the
// board's screen.
ComingForward boardComingForward(bool otherWindowActive, bool sameScreen);

} // namespace pinvale::board
