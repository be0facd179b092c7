/*
 * Works out, as plain functions of settings and roster facts, what the players screen shows:
 * heading texts and column widths, which buttons and menu items are on, button captions, rating
 * lines and per-row texts. Each function reads only its arguments and returns a value or struct
 * for the caller to apply to its controls, so they may be called in any order. Ratings arrive as
 * decimal text and are worked in integer ten-thousandths, so rounding happens in decimal rather
 * than on a binary double.
 */
#include "setup/players/PlayersState.h"

#include "core/util/HandicapText.h"
#include "core/util/NameFormat.h"

#include <QLocale>

namespace pinvale::players {

namespace {

const QString kFiveBlanks = QStringLiteral("     ");

// A decimal text ("71.35", "71.3500") in ten-thousandths, without going through a binary fraction.
qint64 tenThousandths(const QString& text)
{
    // Only a leading minus is handled; digits past the fourth decimal are dropped, not rounded.
    QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const qsizetype dot = t.indexOf(u'.');
    const QString whole = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    // Pads or cuts the fraction to exactly four digits, e.g. "35" becomes "3500", so "71.35" gives
    // 71 * 10000 + 3500 = 713500.
    fraction = (fraction + QStringLiteral("0000")).left(4);
    const qint64 value = whole.toLongLong() * 10000 + fraction.toLongLong();
    return negative ? -value : value;
}

// Whole part of (difference + 0.5), the difference in ten-thousandths.
qint64 roundedStrokes(qint64 difference)
{
    // Rounds half up by integer division, which truncates toward zero; every caller passes a
    // non-negative difference. Example: 13500 (1.35 strokes) gives 18500 / 10000 = 1.
    return (difference + 5000) / 10000;
}

} // namespace

QString allowanceText(int code)
{
    static const QStringList texts{QStringLiteral("Full"), QStringLiteral(" 95%"), QStringLiteral(" 90%"),
                                   QStringLiteral(" 85%"), QStringLiteral(" 80%"), QStringLiteral(" 75%"),
                                   QStringLiteral(" 70%")};
    // Any code outside 0..6, negative included, falls back to "Full".
    return code >= 0 && code < texts.size() ? texts[code] : texts[0];
}

Heading heading(const MainSettings& main, const GameSettings& shown)
{
    Heading h;
    // Course group, team skins, walker, female, skins and individual columns are offered only
    // while the main event (game 0) is shown; the player, index, handicap and flight columns are
    // filled for every game.
    const bool mainShown = shown.game == 0;
    const bool single = shown.plyers_per_tm < 2;
    const bool allowancesDiffer = main.hdcp_pct_w != main.hdcp_pct;
    // Columns 6 and 7 start as five blanks, so when only net is chosen " Net" is appended after
    // the blanks and lines up under where "Grs" would stand.
    h.bottom[6] = h.bottom[7] = kFiveBlanks;
    if (mainShown && main.mult_course >= 2) {
        h.top[0] = QStringLiteral("Course");
        h.bottom[0] = QStringLiteral("Group");
        h.courseGroup = true;
    }
    if (!single)
        h.bottom[1] = QStringLiteral("Rank");
    if (mainShown) {
        if (main.tm_skins == 1) {
            h.top[2] = QStringLiteral("Team");
            h.bottom[2] = QStringLiteral("Skins");
            h.teamSkins = true;
        } else if (single && main.note_walkers == 1) {
            h.walker = true;
            h.female = allowancesDiffer;
            h.bottom[2] = QStringLiteral("Walker");
            // With different allowances the walker label moves to column 1 as "Walk" and column 2
            // carries the women's allowance, both right-aligned; this overrides nothing since
            // "Rank" is set only for teams.
            if (allowancesDiffer) {
                h.bottom[1] = QStringLiteral("Walk");
                h.bottom[2] = allowanceText(main.hdcp_pct_w).trimmed();
                h.bottomAlignment[1] = h.bottomAlignment[2] = Qt::AlignRight | Qt::AlignVCenter;
            }
        } else if (allowancesDiffer) {
            h.female = true;
            h.bottom[2] = allowanceText(main.hdcp_pct_w).trimmed();
            h.bottomAlignment[2] = Qt::AlignRight | Qt::AlignVCenter;
        }
        if (main.skins == 1 || main.netskins >= 1) {
            h.top[6] = QStringLiteral("Skins");
            h.grossSkins = main.skins == 1;
            h.netSkins = main.netskins >= 1;
            if (h.grossSkins)
                h.bottom[6] = QStringLiteral("Grs");
            if (h.netSkins)
                h.bottom[6] += QStringLiteral(" Net");
        }
        if (main.ind_grs == 1 || main.ind_net == 1) {
            h.top[7] = QStringLiteral("Indiv");
            h.indivGross = main.ind_grs == 1;
            h.indivNet = main.ind_net == 1;
            if (h.indivGross)
                h.bottom[7] = QStringLiteral("Grs");
            if (h.indivNet)
                h.bottom[7] += QStringLiteral(" Net");
        }
    }
    h.top[3] = QStringLiteral("  Player");
    h.bottom[4] = QStringLiteral("Index");
    h.top[5] = allowanceText(main.hdcp_pct);
    h.bottom[5] = QStringLiteral("Hdcp");
    // The flight column needs two or more flights both in the main event and in the game shown.
    if (main.flights >= 2 && shown.flights >= 2) {
        h.bottom[8] = QStringLiteral("Flight");
        h.flight = true;
    }
    return h;
}

std::array<int, 9> headingWidths(int nameOffset, int nameWidth, int rosterWidth)
{
    std::array<int, 9> w{};
    for (int c = 0; c < 3; ++c)
        w[c] = nameOffset / 3 - 1;
    w[3] = nameWidth + 4;
    // What remains right of the name box, less 20, is split in five units; e.g. roster 600, offset
    // 90, name 200 gives a = 58, so index 53, handicap 49 and columns 6 to 8 each 57.
    const int a = (rosterWidth - nameOffset - nameWidth - 20) / 5;
    w[4] = a - 5;
    w[5] = a - 9;
    w[6] = w[7] = w[8] = a - 1;
    return w;
}

int lastNameFirstLeft(const std::array<int, 9>& widths)
{
    return widths[0] + widths[1] + widths[2] + 8;
}

Layout layout(const LayoutInput& in)
{
    Layout l;
    const bool main = in.game == 0;
    const bool single = in.plyers_per_tm < 2;
    // Blind 2 (not drawn yet) swaps the normal add and remove buttons for the blind ones and locks
    // flighting and ordering until the draw; blind 1 allows a redraw but still locks flighting.
    switch (in.blind) {
    case 2:
        l.teamDrawCaption = QStringLiteral("Team Draw");
        l.teamDrawEnabled = true;
        l.blindButtons = true;
        l.normalButtons = false;
        l.undrawnBlind = true;
        l.flightingEnabled = false;
        l.orderEnabled = false;
        break;
    case 1:
        l.teamDrawCaption = QStringLiteral("Team ReDraw");
        l.teamDrawEnabled = true;
        l.flightingEnabled = false;
        break;
    default:
        l.teamDrawCaption = QStringLiteral("Team Draw");
        break;
    }
    // Secondary games never offer ordering or the replace buttons, whatever the blind setting.
    if (!main) {
        l.orderEnabled = false;
        l.replace = l.replaceBlank = false;
    }
    if (single) {
        l.position = false;
        l.addCaptainCaption = QStringLiteral("< Add Player");
        l.removeTeamCaption = QStringLiteral("Remove Player");
        l.addTeam = false;
        l.playerButtons = false;
        l.playerMoves = false;
    } else {
        l.addCaptainCaption = QStringLiteral("<< Add Captain");
        l.removeTeamCaption = QStringLiteral("Remove Team ");
        l.addTeam = !main;
        // In a secondary game with the secondary-flight box checked, captains and players cannot
        // be added.
        if (!main && in.secFlightChk) {
            l.addCaptain = false;
            l.playerButtons = false;
        }
        l.teamUpCaption = l.teamDownCaption = QStringLiteral("Tm");
    }
    // Runs after the single/team branch so an undrawn blind draw hides position text for teams
    // too.
    if (l.undrawnBlind)
        l.position = false;
    // A closed league's main event locks the member and non-member lists, the remove panel and
    // team moves; secondary games only lose non-members and replace-with-blank.
    if (main && in.closedLeagueMain) {
        l.members = l.nonMembers = l.removePanel = l.teamMoves = false;
    } else if (!main) {
        l.nonMembers = false;
        l.replaceBlank = false;
    }
    return l;
}

int nextFreePosition(const std::vector<int>& positions, int playersPerTeam, bool rosterEmpty)
{
    // Returns 1 when there is nothing to add to: the roster is empty or the team already holds
    // playersPerTeam positions.
    if (rosterEmpty || int(positions.size()) >= playersPerTeam)
        return 1;
    // Index 0 is skipped as the captain's 1; position i should hold code 9 + i, and the first
    // index past the end or below its expected code gives the gap. Example: {1, 10, 12} yields 11,
    // {1, 10} yields 11. The loop always ends once i reaches the vector's size.
    for (std::size_t i = 1;; ++i) {
        const int code = 9 + int(i);
        if (i >= positions.size() || code < positions[i])
            return code;
    }
}

ButtonState buttonState(const ButtonInput& in)
{
    ButtonState b;
    b.importMenu = in.rosterEmpty;
    // A glob_player of 1 means no free position, as nextFreePosition reports, so both add-player
    // buttons go off.
    b.addPlayerMember = b.addPlayerBlank = in.glob_player != 1;
    if (in.memberListEmpty) {
        b.addPlayerMember = b.addCaptain = b.blindAddMember = false;
    } else {
        b.blindAddMember = true;
    }
    // With an empty roster only import and the member-driven add buttons can be on; everything
    // else keeps its default off.
    if (in.rosterEmpty)
        return b;
    b.removeAll = b.replaceBlank = b.exportPlayers = true;
    b.replace = !in.memberListEmpty;
    b.teamDraw = (in.blind == 1 || in.blind == 2) && !in.scoresExist;
    b.playerDown = true;
    // A team's first player carries the team buttons (remove team, team moves) and the others the
    // player buttons; team up is off on the roster's first row, while player down is always on
    // here.
    if (in.firstPlayer) {
        b.removeTeam = true;
        b.teamUp = !in.firstRow;
        b.teamDown = true;
    } else {
        b.removePlayer = true;
        b.playerUp = true;
    }
    return b;
}

GameMenus gameMenus(const std::vector<GameSettings>& games, int shown, int openedOn, bool scoresExist)
{
    GameMenus m;
    for (const GameSettings& g : games)
        m.games.push_back(g.name);
    const int count = int(games.size());
    // One entry per secondary event, all off, and below only the last one is enabled, so events
    // can be removed only from the end.
    m.removalEnabled.assign(std::size_t(std::max(0, count - 1)), false);
    m.removeAllVisible = count >= 2;
    // The main event's flight count comes from the first game; an empty list counts as one flight.
    const int mainFlights = games.empty() ? 1 : games.front().flights;
    if (count > 1) {
        m.gameButtonEnabled = true;
        // With secondary events present the flight items work only while the main event is shown,
        // and flight by score then needs no scores; with one game it needs scores to exist.
        const bool flights = shown == 0 && mainFlights >= 2;
        m.flightByHdcp = m.flightByScore = m.orderFlight = flights;
        m.removeAllEnabled = count >= 3;
        m.removalEnabled.back() = true;
        m.removalMenuEnabled = openedOn == 0;
    } else if (mainFlights >= 2) {
        m.flightByHdcp = m.orderFlight = true;
        m.flightByScore = scoresExist;
    }
    return m;
}

QString addBlankCaption(int n, bool singlePlayers)
{
    // n = 1 and teams gives "Add 1 Team"; n = 3 and single players gives "Add 3 Players".
    return QStringLiteral("Add %1 %2%3")
        .arg(n)
        .arg(singlePlayers ? QStringLiteral("Player") : QStringLiteral("Team"))
        .arg(n >= 2 ? QStringLiteral("s") : QString());
}

QString blindAddCaption(int n)
{
    return QStringLiteral("Add %1 Player%2").arg(n).arg(n >= 2 ? QStringLiteral("s") : QString());
}

QString ratingText(const QString& rating)
{
    // x = r + 0.05: its whole part and its tenths digit.
    const qint64 tenths = (tenThousandths(rating) + 500) / 1000;
    // Example: "71.35" is 713500, plus 500 is 714000, divided by 1000 is 714 tenths, shown "71.4".
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QStringList ratingLines(const RatingSlope& rs)
{
    // Fewer than two course groups give one line with no stroke adjustment.
    if (rs.cs < 2)
        return {QStringLiteral("     Rtg %1 Slope %2").arg(ratingText(rs.rating[0])).arg(rs.slope[0])};
    // At most four groups are listed because the rating and slope arrays hold four.
    const int groups = std::min(rs.cs, 4);
    std::array<qint64, 4> r{};
    qint64 lowest = 0, highest = 0;
    for (int i = 0; i < groups; ++i) {
        r[i] = tenThousandths(rs.rating[i]);
        lowest = i == 0 ? r[i] : std::min(lowest, r[i]);
        highest = i == 0 ? r[i] : std::max(highest, r[i]);
    }
    QStringList lines;
    for (int i = 0; i < groups; ++i) {
        QString adjust;
        // ar 1 adds strokes above the lowest rating, ar 2 subtracts strokes below the highest, and
        // ar 3 adjusts each group against group 1, which always shows " - 0". Example, ar 1 with
        // 70.0 and 71.6: the difference 16000 rounds to " + 2".
        switch (rs.ar) {
        case 1:
            adjust = QStringLiteral(" + %1").arg(r[i] > lowest ? roundedStrokes(r[i] - lowest) : 0);
            break;
        case 2:
            adjust = r[i] >= highest ? QStringLiteral(" - 0") : QStringLiteral(" - %1").arg(roundedStrokes(highest - r[i]));
            break;
        case 3:
            if (i > 0 && r[i] > r[0])
                adjust = QStringLiteral(" + %1").arg(roundedStrokes(r[i] - r[0]));
            else if (i > 0 && r[i] < r[0])
                adjust = QStringLiteral(" - %1").arg(roundedStrokes(r[0] - r[i]));
            else
                adjust = QStringLiteral(" - 0");
            break;
        default:
            break;
        }
        // Lines with no adjustment (any other ar) are marked with " ... " in front.
        const QString prefix = adjust.isEmpty() ? QStringLiteral(" ... ") : QStringLiteral("  ");
        lines << QStringLiteral("%1%2. Rtg %3 Slp %4%5")
                     .arg(prefix)
                     .arg(i + 1)
                     .arg(ratingText(rs.rating[i]))
                     .arg(rs.slope[i])
                     .arg(adjust);
    }
    return lines;
}

QStringList memberOrderChoices(bool mainHasTeams, int roundsWithStandings, int startRound)
{
    QStringList choices{QStringLiteral("Name"), QStringLiteral("Hdcp"),
                        mainHasTeams ? QStringLiteral("Team") : QStringLiteral("Tee")};
    // With one round of standings the fourth choice is "R1 Score"; with more it names the round
    // before the start, e.g. start round 4 gives "-R3 Scre".
    if (roundsWithStandings == 1)
        choices << QStringLiteral("R1 Score");
    else if (roundsWithStandings > 1)
        choices << QStringLiteral("-R%1 Scre").arg(startRound - 1);
    return choices;
}

RowTexts rowTexts(int plyerid, int position, int sk_r2, const QString& theFlight, bool teams, bool teamSkinsShown,
                  bool flightShown)
{
    RowTexts t;
    // Empty rows (no positive player id) get empty texts.
    if (plyerid <= 0)
        return t;
    if (teams) {
        // Position texts apply to teams only: 1 is the captain, marked with an X when team skins
        // are shown and sk_r2 is 1, and codes 10 to 13 show as 2 to 5.
        if (position == 1)
            t.position = teamSkinsShown && sk_r2 == 1 ? QStringLiteral("Capt    X") : QStringLiteral("Capt");
        else if (position >= 10 && position <= 13)
            t.position = QString::number(position - 8);
    }
    // Only the captain's row shows the flight, and a blank flight shows as "X".
    if (flightShown && position == 1)
        t.flight = theFlight.trimmed().isEmpty() ? QStringLiteral("X") : theFlight.trimmed();
    return t;
}

int coursePanelColour(int group)
{
    // Groups 2 to 4 have their own colour; group 1 and any other value fall back to the button
    // face colour.
    switch (group) {
    case 2:
        return 14078673;
    case 3:
        return 12630712;
    case 4:
        return 11117214;
    default:
        return -1;
    }
}

bool nameGuardRefuses(const QString& typed, const QString& onEntering, const QString& memberName)
{
    // An unchanged text is never refused.
    if (typed == onEntering)
        return false;
    const QString stored = memberName.trimmed();
    // The typed text passes if it still holds the entering text, the stored name or either
    // reordering of it; empty entries are skipped because every text contains the empty string,
    // which would let any change through.
    for (const QString& kept : {onEntering, stored, ReorderName(true, stored), ReorderName(false, stored)})
        if (!kept.isEmpty() && typed.contains(kept))
            return false;
    return true;
}

QString indexText(const QVariant& stored)
{
    // A null stored value shows empty; otherwise the core index formatter does the formatting.
    return stored.isNull() ? QString() : pinvale::indexText(stored.toDouble());
}

QString handicapText(const QVariant& stored)
{
    return stored.isNull() ? QString() : QString::number(stored.toInt());
}

QString refreshIndexesCaption(int hdcpSource)
{
    // Index sources 1 and 2 name tournament and league; any other source reads as member indexes.
    switch (hdcpSource) {
    case 1:
        return QStringLiteral("Refresh Tournament Indexes.");
    case 2:
        return QStringLiteral("Refresh League Indexes.");
    default:
        return QStringLiteral("Refresh Member Indexes.");
    }
}

QString flightByScoreCaption(int rounds, int lastRoundScored)
{
    // With two or more rounds the caption names the round whose scores drive flighting.
    return rounds >= 2 ? QStringLiteral("Flight by Round %1 Score").arg(lastRoundScored)
                       : QStringLiteral("Flight by Score");
}

} // namespace pinvale::players
