#pragma once

#include <QString>

namespace pinvale::teesheet {

// A "Teams in Grp" count under the match box with three or five players per team: the next multiple of 4
// within 4-24 (a multiple of 4 stays).
int matchGroupCount(int count);
// Whether the group counts take the 4-24 by 4 range.
bool matchGroupCountsApply(bool matchBox, int playersPerTeam);

// The cards-per spin (`perspin`) with its panel and label.
struct CardsPerSpin
{
    QString label;
    int minimum = 1, maximum = 4;
    bool panelShown = false;
    bool operator==(const CardsPerSpin&) const = default;
};
// Individual play "Plyrs per Card" 1-4; two players "Teams per Card" 1-2 ("Matches per Card" with the match
// box); three or more 1-2 "Matches per Card", shown only with the match box. A playing group of two hides the
// panel.
CardsPerSpin cardsPerSpin(int playersPerTeam, bool matchBox, int xsome);
// The value the spin takes after moving from `previous` to `value`: individual threesomes skip 2 and stop at 3,
// individual foursomes skip 3, individual twosomes stop at 2.
int stepCardsPer(int playersPerTeam, int xsome, int previous, int value);
// The value the spin starts a round with: in individual play a card holds the playing group (as far as the spin
// goes), with the match box two matches, in a round robin of two-player teams the two teams of a match, else one
// team.
int startingCardsPer(int playersPerTeam, bool matchBox, int xsome, bool roundRobin);

// "Match Play Strokes Marked".
struct StrokeOptions
{
    bool offCardLow = false;       // "Off card low hdcp"
    bool offLowPositions = false;  // "Stroke off low AB…ABCDE Players"
    bool halfStrokes = false;      // "Nine hole half strokes"
    bool halfStrokesEnabled = false;
    bool operator==(const StrokeOptions&) const = default;
};
// The caption of the team-position box for 2-5 players per team.
QString strokePositionsCaption(int playersPerTeam);
// Ticking one of the two unticks the other; half strokes are enabled only while one is ticked in a nine-hole
// round or a round robin, and unticked whenever disabled.
StrokeOptions tickOffCardLow(StrokeOptions options, bool on, bool nineOrRoundRobin);
StrokeOptions tickOffLowPositions(StrokeOptions options, bool on, bool nineOrRoundRobin);
StrokeOptions tickHalfStrokes(StrokeOptions options, bool on, bool nineOrRoundRobin);
// As a round is loaded.
StrokeOptions strokeOptionsForRound(StrokeOptions options, bool nineOrRoundRobin);
// Unticking the match box unticks the first two.
StrokeOptions strokeOptionsUnticked(StrokeOptions options, bool nineOrRoundRobin);

// The screen's state that ticking and unticking the match box sets.
struct MatchBoxControls
{
    bool captainsOnlyEnabled = true;
    bool fullViewEnabled = true;
    bool teamNumberEnabled = true;
    bool moveButtonsEnabled = true;
    bool strokeOptionsShown = false;
    int cardCountMinimum = 1; // the score cards' count spin: at least 2, by 2 with the box
    int cardCountStep = 1;
    bool operator==(const MatchBoxControls&) const = default;
};
MatchBoxControls matchBoxControls(bool matchBox);

} // namespace pinvale::teesheet
