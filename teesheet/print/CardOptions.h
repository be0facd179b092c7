#pragma once

#include <QStringList>

namespace pinvale::teesheet {

// "Score Card Type", in the order of its choices.
enum class CardType
{
    Custom = 0,
    Landscape = 1, // "2 per blank 8/11 landscape"
    Portrait = 2,  // "2 per blank 8/11 portrait"
    Pga = 3,       // "PGA Indiv / Pair"
};
// The offered types: "PGA Indiv / Pair" is not offered for three or more players per team or in a round robin.
QStringList cardTypeChoices(int playersPerTeam, bool roundRobin);
// A stored type as a choice: negative is Custom, past the offered ones the last offered.
CardType cardTypeFrom(int stored, int playersPerTeam, bool roundRobin);
// The two-per-page and PGA cards repeat their copies themselves.
bool cardRepeatsCopies(CardType type);

// What the card type and the boxes beside it allow.
struct CardControls
{
    bool duplexEnabled = true;
    bool duplexTicked = false;
    bool backSideEnabled = true;
    bool backSideTicked = false;
    bool designEnabled = true;
    bool adjustMarginsEnabled = false; // "Adjust margins" (unticked whenever disabled)
    bool textLinesShown = true;        // the custom text lines
    bool teeColorsEnabled = false;
    bool teeColorsTicked = false;
    bool cardsPerFixed = false;        // the cards-per spin held at 1
    bool operator==(const CardControls&) const = default;
};
struct CardControlInputs
{
    CardType type = CardType::Landscape;
    bool duplex = false;
    bool backSide = false;
    bool severalTees = false;  // the tournament plays several tee boxes
    bool dispteecolor = true;
};
CardControls cardControls(const CardControlInputs& in);

// HasTeamHandicap: whether FORMAT_CODE `format` plays off a team handicap.
bool HasTeamHandicap(int format);

struct BoxDefault
{
    bool ticked = false;
    bool enabled = true;
    bool operator==(const BoxDefault&) const = default;
};
// "Round number": ticked with several rounds, a round robin or a league night, else unticked and disabled.
BoxDefault roundNumberDefault(int rounds, bool roundRobin, bool leagueNight);
// "Team handicap": ticked when the round's format plays off a team handicap; unticked and disabled in
// individual play.
BoxDefault teamHandicapDefault(int playersPerTeam, int format);

// dtimehole from "Start time" and "Start hole": 0 none, 1 time, 2 hole, 3 both.
int dtimehole(bool startTime, bool startHole);

// The front and back page pairs of a duplex run: Trunc(rows ÷ (cards-per × players per team) × copies),
// raised to an even number and halved.
int duplexPairs(int rows, int cardsPer, int playersPerTeam, int copies);

// The card-stock button's message.
QString cardStockText();

} // namespace pinvale::teesheet
