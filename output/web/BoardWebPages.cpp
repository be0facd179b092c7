/*
 * Turns the board session's pages and the live round into the JSON the web board reads. cyclePages
 * has the session choose the tournament and builds its pages in a fixed order: games, individual
 * skins, team skins, money, league night, season, and otherwise a notice page. gamePageFigures
 * builds live figures for each game, in the same order as session.games(). boardJson pairs those
 * figures with the pages by index, reorders game pages by the live standing while an entry is on
 * the course, and writes each row's cells, colours and extras, followed by every player's card.
 */
#include "output/web/BoardWebPages.h"

#include "core/database/TDM.h"
#include "core/util/WindowsColour.h"
#include "output/web/GolferTexts.h"
#include "output/web/LiveRanking.h"
#include "scoring/entry/RoundData.h"
#include "setup/tournament/EventRepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlRecord>
#include <QStringList>

namespace pinvale::web {

using board::BoardPage;
using board::PageKind;
using board::RowKind;

namespace {

const char* kindName(PageKind kind)
{
    switch (kind) {
    case PageKind::Game: return "game";
    case PageKind::Notice: return "notice";
    case PageKind::Skins: return "skins";
    case PageKind::TeamSkins: return "teamSkins";
    case PageKind::MoneyWinners: return "money";
    case PageKind::LeagueNight: return "leagueNight";
    case PageKind::Season: return "season";
    }
    // Reached only by a value outside the enum's named members.
    return "page";
}

const char* rowKindName(RowKind kind)
{
    switch (kind) {
    case RowKind::Entry: return "entry";
    case RowKind::Player: return "player";
    case RowKind::Spacer: return "spacer";
    case RowKind::Heading: return "heading";
    case RowKind::Line: return "line";
    }
    return "line";
}

QString colourName(int windowsColour)
{
    const QColor colour = fromWindowsColour(windowsColour);
    // An invalid colour falls back to white, and name() gives the "#rrggbb" text the page uses.
    return (colour.isValid() ? colour : QColor(Qt::white)).name();
}

// A page built is kept; a failed build ends the pass with its reason.
bool keep(std::optional<BoardPage> page, std::vector<BoardPage>& pages)
{
    if (!page)
        return false;
    pages.push_back(std::move(*page));
    return true;
}

QString holesText(int holes, int perRound)
{
    if (holes <= 0)
        return {};
    // Worked example with 18 holes a round: 18 or more played gives "F", 7 gives "7", and 0 or
    // fewer gives an empty text, so the row shows no thru.
    return holes >= perRound ? QStringLiteral("F") : QString::number(holes);
}

} // namespace

QString lastScoreText(const QDateTime& when, const QDate& today)
{
    // Today's scores show the time alone ("9:05"). An earlier day adds the date in the system
    // locale's short format, and an invalid time gives an empty text.
    if (!when.isValid())
        return {};
    const QString time = when.time().toString(QStringLiteral("H:mm"));
    if (when.date() == today)
        return time;
    return QLocale::system().toString(when.date(), QLocale::ShortFormat) + u' ' + time;
}

WebBoardChoices defaultWebChoices(const board::TournamentItem& item, const board::ChoiceBoxes& boxes, int tiebreak,
                                  int basepay)
{
    WebBoardChoices choices;
    choices.item = item;
    // Stored numbers outside the enums' ranges are clamped: a tie break of 5 becomes 2, and a base
    // pay of -1 becomes 0.
    choices.page.tieRule = static_cast<results::TieRule>(std::clamp(tiebreak, 0, 2));
    choices.page.basePay = static_cast<results::BasePayChoice>(std::clamp(basepay, 0, 1));
    choices.page.parRelative = boxes.parRelative;
    choices.page.truncate = boxes.truncate;
    choices.page.round = boxes.round;
    choices.page.frontBack = boxes.frontBack;
    choices.showSkins = boxes.showSkins;
    choices.moneyWinners = boxes.moneyWinners;
    choices.junkMoney = boxes.junkMoney;
    choices.league = boxes.showLeague;
    return choices;
}

std::optional<std::vector<BoardPage>> cyclePages(board::BoardSession& session, const WebBoardChoices& choices,
                                                 QString* error)
{
    board::ChoiceBoxes boxes;
    boxes.frontBack = choices.page.frontBack;
    boxes.truncate = choices.page.truncate;
    boxes.round = choices.page.round;
    boxes.parRelative = choices.page.parRelative;
    // Any failure here or below returns no pages at all, so the builder publishes nothing and the
    // last board stays.
    if (!session.choose(choices.item, true, boxes, choices.page, error))
        return std::nullopt;
    std::vector<BoardPage> pages;
    // The game pages come first, one per session game and in the same order, because boardJson
    // matches them by index to gamePageFigures' list.
    const int games = static_cast<int>(session.games().size());
    for (int i = 0; i < games; ++i)
        if (!keep(session.buildGame(i, choices.page, error), pages))
            return std::nullopt;
    if (choices.showSkins && session.individualSkins()
        && !keep(session.buildIndividualSkins(choices.page, error), pages))
        return std::nullopt;
    if (choices.showSkins)
        for (int i = 0; i < session.teamSkinsCount(); ++i)
            if (!keep(session.buildTeamSkins(i, choices.page, error), pages))
                return std::nullopt;
    if (choices.moneyWinners) {
        // Junk money is added before money() is read so that the money page can include it, and a
        // tournament with no money gets no money page.
        if (choices.junkMoney && !session.addJunkMoney(choices.page, error))
            return std::nullopt;
        if (!session.money().empty())
            pages.push_back(session.moneyPage());
    }
    const bool league = choices.league && session.league().has_value();
    if (league && session.leagueNight()) {
        int rowgroup = 3;
        if (!keep(session.buildLeagueNight(&rowgroup, error), pages))
            return std::nullopt;
    }
    if (league && !keep(session.buildSeason(error), pages))
        return std::nullopt;
    // A pass that yields no page still shows the notice page, so no board is ever published
    // without a page.
    if (pages.empty())
        pages.push_back(session.noticePage());
    return pages;
}

std::optional<std::vector<GamePageFigures>> gamePageFigures(TDM& dm, board::BoardSession& session,
                                                            const WebBoardChoices& choices, const LiveRound& live,
                                                            QString* error)
{
    std::array<QString, 9> gameNames;
    // Stays 1 unless the main event's game row gives its count of rounds.
    int rounds = 1;
    for (const scoring::GameInfo& game : scoring::readGames(dm, session.key(), error)) {
        // Game numbers are clamped into 0..8 to index the nine names, so a number above 8 writes
        // over the name at index 8.
        gameNames[static_cast<std::size_t>(std::clamp(game.game, 0, 8))] = game.name;
        if (game.game == kMainEvent)
            rounds = game.rounds;
    }
    const std::array<QString, 16> flights = EventRepository(dm).flightNames(session.key());
    results::MainEventSettings main;
    if (const auto& facts = session.mainEvent()) {
        main.nineHole = facts->nineHole;
        main.backNine = facts->backNine;
    }
    std::vector<GamePageFigures> pages;
    for (const results::GameRow& game : session.games()) {
        auto entries = gameFigures(dm, session.key(), game, main, choices.page.parRelative, live, error);
        if (!entries)
            return std::nullopt;
        // A page is in play when its game's round is the live round. Paid places count only for
        // game codes of -300 or more; any other code gets 0.
        pages.push_back({plainGameName(game, gameNames, flights, rounds), game.thernd == live.round,
                         std::move(*entries), choices.page.tieRule, game.code >= -300 ? game.places : 0});
    }
    return pages;
}

std::optional<std::map<int, int>> holesPlayed(TDM& dm, const TournamentKey& key, QString* error)
{
    auto inPlay = board::BoardRepository(dm).holesInPlay(key, error);
    if (!inPlay)
        return std::nullopt;
    return std::move(inPlay->holes);
}

namespace {

// The three columns of a page as a golfer reads them.
QJsonArray columnNames(PageKind kind)
{
    switch (kind) {
    case PageKind::Game: return {QStringLiteral("Place"), QStringLiteral("Player"), QStringLiteral("Money")};
    case PageKind::Skins:
    case PageKind::TeamSkins:
        return {QStringLiteral("Hole"), QStringLiteral("Skin won by"), QStringLiteral("Winning score")};
    case PageKind::MoneyWinners: return {QStringLiteral("Place"), QStringLiteral("Player"), QStringLiteral("Won")};
    // Other pages get no column list, and boardJson then leaves "columns" out of their JSON.
    default: return {};
    }
}

// A skins page's row of one skin ("  #7   "): its third text is the winning score, not money.
bool skinRow(const board::BoardRow& row)
{
    return row.texts[0].trimmed().startsWith(u'#');
}

// A skins page named plainly: "Skins" for the players' own, a game's "Best Ball — Team Skins" without the event's
// name the page's heading already shows.
QString skinsPageName(const BoardPage& page, const QString& eventName)
{
    if (page.kind == PageKind::Skins)
        return QStringLiteral("Skins");
    QString name = page.title;
    // Example: with event "Spring Open", the title "Spring Open - Best Ball - Team Skins" loses
    // its prefix and becomes "Best Ball — Team Skins".
    if (const QString prefix = eventName + QStringLiteral(" - "); name.startsWith(prefix))
        name = name.mid(prefix.size());
    return name.replace(QStringLiteral(" - "), QStringLiteral(" — "));
}

// The round a skins page's round heading names ("Rnd 2 "), 0 for another row.
int skinsHeadingRound(const board::BoardRow& row)
{
    const QString first = row.texts[0].trimmed();
    // "Rnd 2 " trims to "Rnd 2", and mid(4) gives "2", which is 2. A text that is not a number
    // after "Rnd " gives 0, the same as any other row.
    return row.kind == RowKind::Heading && first.startsWith(QStringLiteral("Rnd ")) ? first.mid(4).toInt() : 0;
}

// Someone of the round in play has a card not played out: the skins of that round may still change hands.
bool roundStillPlayed(const LiveRound& live)
{
    // With no cards at all this is false, so no skin is marked provisional.
    return std::any_of(live.cards.begin(), live.cards.end(),
                       [&](const auto& card) { return card.second.holesPlayed() < live.holesPerRound; });
}

QJsonArray intArray(const std::array<std::optional<int>, 18>& values)
{
    QJsonArray array;
    for (const auto& value : values)
        array.append(value ? QJsonValue(*value) : QJsonValue());
    return array;
}

QJsonObject cardJson(const PlayerCard& card, int round, int holesPerRound)
{
    QJsonArray par, marks;
    int out = 0, in = 0, over = 0, played = 0, received = 0;
    // Holes without strokes are counted nowhere. Indexes 0-8 add to out and the rest to in, and
    // over and received gather only played holes, so a card through 5 holes is to par over those 5
    // alone.
    for (std::size_t h = 0; h < card.par.size(); ++h) {
        par.append(card.par[h]);
        marks.append(holeMark(card.strokes[h], card.par[h]));
        if (!card.strokes[h])
            continue;
        (h < 9 ? out : in) += *card.strokes[h];
        over += *card.strokes[h] - card.par[h];
        received += card.received[h].value_or(0);
        ++played;
    }
    QJsonObject json{{QStringLiteral("name"), card.name},
                     {QStringLiteral("round"), round},
                     {QStringLiteral("par"), par},
                     {QStringLiteral("strokes"), intArray(card.strokes)},
                     {QStringLiteral("received"), intArray(card.received)},
                     {QStringLiteral("marks"), marks},
                     {QStringLiteral("thru"), played}};
    // Example: a 5 on a par 4 and a 3 on a par 3, with 1 stroke received, give total 8, toPar from
    // 1, net 7 and netToPar from 0. A card with no strokes carries only thru 0.
    if (played > 0) {
        json.insert(QStringLiteral("out"), out);
        json.insert(QStringLiteral("in"), in);
        json.insert(QStringLiteral("total"), out + in);
        json.insert(QStringLiteral("toPar"), toParText(over));
        // What the strokes received come to, and the card less them.
        json.insert(QStringLiteral("receivedTotal"), received);
        json.insert(QStringLiteral("net"), out + in - received);
        json.insert(QStringLiteral("netToPar"), toParText(over - received));
    }
    // Compared with the round's holes, so on a 9-hole round a card is finished after 9 holes.
    if (played >= holesPerRound)
        json.insert(QStringLiteral("finished"), true);
    return json;
}

// The live standing of a game page while its round is played and an entry is out on the course; nothing otherwise,
// when the page keeps the game's own ranking.
std::optional<LiveStanding> liveStandingOf(const BoardPage& page, const GamePageFigures& figures)
{
    if (!figures.roundInPlay)
        return std::nullopt;
    std::vector<LiveEntry> entries;
    bool anyOut = false;
    for (const board::BoardRow& row : page.rows) {
        if (row.kind != RowKind::Entry)
            continue;
        LiveEntry entry;
        entry.entryId = row.entryId;
        // A place text that begins with "-" marks the entry as removed.
        entry.removed = row.texts[0].trimmed().startsWith(u'-');
        if (const auto found = figures.entries.find(row.entryId); found != figures.entries.end()) {
            const EntryFigures& figure = found->second;
            entry.onCourse = figure.onCourse;
            // Only an entry on the course, or one that has strokes and has started, brings a
            // toPar; others are ranked without one.
            if (figure.onCourse || (figure.strokes && !figure.notStarted))
                entry.toPar = figure.toPar;
        }
        anyOut = anyOut || entry.onCourse;
        entries.push_back(entry);
    }
    // When no entry is on the course, the page keeps the game's own ranking.
    if (!anyOut)
        return std::nullopt;
    return liveStanding(entries, figures.tieRule, figures.paidPlaces);
}

// The place number of a place text's place ("T3" 3), 0 for none.
int placeNumber(const QString& place)
{
    QString digits;
    for (const QChar c : place)
        if (c.isDigit())
            digits += c;
    // Digits are gathered from anywhere in the text, so "T3" gives 3 and "1st" gives 1. A text
    // without digits converts to 0.
    return digits.toInt();
}

} // namespace

QByteArray boardJson(const WebBoardContent& content)
{
    const board::BoardColours colours{content.look.panelColour, content.look.altPanelColour, content.look.fontColour,
                                      content.look.altFontColour};
    QJsonArray pages;
    for (std::size_t p = 0; p < content.pages.size(); ++p) {
        // Only the first pages, which are the game pages cyclePages puts first, have figures; the
        // pages after them get none.
        const GamePageFigures* figures = p < content.games.size() ? &content.games[p] : nullptr;
        // A player out on the course or yet to tee off is no entry without a total: his row is drawn as any other.
        BoardPage page = content.pages[p];
        const std::optional<LiveStanding> standing = figures ? liveStandingOf(page, *figures) : std::nullopt;
        if (standing)
            page = reorderedPage(page, *standing);
        if (figures)
            for (board::BoardRow& row : page.rows)
                if (const auto found = figures->entries.find(row.entryId);
                    found != figures->entries.end() && (found->second.onCourse || found->second.notStarted))
                    row.dnf = false;
        QJsonArray rows;
        // On a skins page: the kind of the round heading above (net figures are said to be net), and whether its
        // round is still being played.
        QString skinsKind;
        bool skinsSoFar = false;
        for (int r = 0; r < static_cast<int>(page.rows.size()); ++r) {
            const board::BoardRow& row = page.rows[static_cast<std::size_t>(r)];
            const board::RowColours shade = board::rowColours(page, r, colours, false, 0);
            QJsonArray cells;
            // Cells are trimmed here because the session's texts carry padding for the fixed-width
            // screen board.
            for (const QString& text : row.texts)
                cells.append(text.trimmed());
            QJsonObject line{{QStringLiteral("kind"), QString::fromLatin1(rowKindName(row.kind))},
                             {QStringLiteral("cells"), cells},
                             {QStringLiteral("bg"), colourName(shade.background)},
                             {QStringLiteral("fg"), colourName(shade.text)}};
            if (row.dnf)
                line.insert(QStringLiteral("dnf"), true);
            const bool gamePage = page.kind == PageKind::Game;
            const bool skins = page.kind == PageKind::Skins || page.kind == PageKind::TeamSkins;
            const QString third = row.texts[2].trimmed();
            if (skins && row.kind == RowKind::Heading) {
                const int round = skinsHeadingRound(row);
                // Only the players' own skins page takes its kind from the heading's second text.
                // Team skins clear it, so their scores carry no net or gross word.
                skinsKind = page.kind == PageKind::Skins ? row.texts[1].toUpper() : QString();
                // A heading's round is provisional only when it is the live round and some card in
                // it is unfinished. The flag then carries to every skin row below it until the
                // next heading.
                skinsSoFar = round > 0 && content.live && content.live->round == round && roundStillPlayed(*content.live);
                if (skinsSoFar)
                    line.insert(QStringLiteral("provisional"), true);
            }
            // Example: a heading kind of "NET SKINS" with a third text of "3" gives the score "net
            // 3". A kind that names neither net nor gross leaves "3" as it is.
            if (skins && skinRow(row)) {
                if (!third.isEmpty())
                    line.insert(QStringLiteral("score"), skinsKind.contains(QStringLiteral("NET"))     ? QStringLiteral("net ") + third
                                                         : skinsKind.contains(QStringLiteral("GROSS")) ? QStringLiteral("gross ") + third
                                                                                                       : third);
                if (skinsSoFar)
                    line.insert(QStringLiteral("provisional"), true);
            } else if ((gamePage || skins || page.kind == PageKind::MoneyWinners) && !third.isEmpty()) {
                line.insert(QStringLiteral("money"), moneyWithSign(third, content.currency));
                if (skins)
                    line.insert(QStringLiteral("moneyNote"), QStringLiteral("a skin"));
            }
            if (gamePage && row.kind == RowKind::Entry) {
                const PlaceParts parts = placeParts(row.texts[0]);
                int place = placeNumber(parts.place);
                line.insert(QStringLiteral("place"), parts.place);
                line.insert(QStringLiteral("score"), parts.score);
                // While a live standing holds, its place replaces the stored one. An entry it does
                // not rank gets an empty place and number 0, so no move is written for it.
                if (standing) {
                    const auto live = standing->places.find(row.entryId);
                    place = live == standing->places.end() ? 0 : live->second.number;
                    line.insert(QStringLiteral("place"), place > 0 ? live->second.text : QString());
                    if (place > 0 && live->second.provisional)
                        line.insert(QStringLiteral("provisional"), true);
                }
                const auto found = figures ? figures->entries.find(row.entryId)
                                           : std::map<int, EntryFigures>::const_iterator();
                if (figures && found != figures->entries.end()) {
                    const EntryFigures& entry = found->second;
                    if (entry.onCourse) {
                        // An entry on the course shows its strokes so far as its score, or an
                        // empty score before its first stroke.
                        line.insert(QStringLiteral("score"), entry.strokes ? QString::number(*entry.strokes) : QString());
                        line.insert(QStringLiteral("onCourse"), true);
                    }
                    if (entry.toPar)
                        line.insert(QStringLiteral("toPar"), toParText(*entry.toPar));
                    // The move is the previous place less this one: going from 5th to 2nd passes
                    // 3.
                    if (entry.previousPlace && place > 0)
                        line.insert(QStringLiteral("move"), movementText(*entry.previousPlace - place));
                }
            }
            // Money pages give the row's entryId as "player".
            if (page.kind == PageKind::MoneyWinners && row.entryId > 0)
                line.insert(QStringLiteral("player"), row.entryId);
            if (gamePage && row.playerId > 0) {
                line.insert(QStringLiteral("player"), row.playerId);
                // Thru and start are shown only on a game page whose round is in play, or one with
                // no figures. A player with no holes played gets his card's start text instead,
                // when he has one.
                if (!figures || figures->roundInPlay) {
                    const auto found = content.holes.find(row.playerId);
                    const QString thru = holesText(found == content.holes.end() ? 0 : found->second,
                                                   content.holesPerRound);
                    if (!thru.isEmpty())
                        line.insert(QStringLiteral("thru"), thru);
                    else if (content.live)
                        if (const auto card = content.live->cards.find(row.playerId);
                            card != content.live->cards.end() && !card->second.start.isEmpty())
                            line.insert(QStringLiteral("start"), card->second.start);
                }
            }
            rows.append(line);
        }
        QJsonObject shown{{QStringLiteral("kind"), QString::fromLatin1(kindName(page.kind))},
                          {QStringLiteral("title"), page.title},
                          {QStringLiteral("groupRows"), page.groupRows},
                          {QStringLiteral("rows"), rows}};
        if (figures) {
            shown.insert(QStringLiteral("name"), figures->name);
            shown.insert(QStringLiteral("inPlay"), figures->roundInPlay);
        } else if (page.kind == PageKind::Skins || page.kind == PageKind::TeamSkins) {
            shown.insert(QStringLiteral("name"), skinsPageName(page, content.eventName));
        }
        // Pages that have no column names leave the key out entirely rather than sending an empty
        // list.
        if (const QJsonArray columns = columnNames(page.kind); !columns.isEmpty())
            shown.insert(QStringLiteral("columns"), columns);
        pages.append(shown);
    }
    QJsonObject cards;
    if (content.live)
        for (const auto& [id, card] : content.live->cards)
            cards.insert(QString::number(id), cardJson(card, content.live->round, content.holesPerRound));
    const QJsonObject board{
        {QStringLiteral("version"), static_cast<qint64>(content.version)},
        {QStringLiteral("event"), content.eventName},
        {QStringLiteral("colours"),
         QJsonObject{{QStringLiteral("panel"), colourName(colours.panel)},
                     {QStringLiteral("altPanel"), colourName(colours.altPanel)},
                     {QStringLiteral("font"), colourName(colours.font)},
                     {QStringLiteral("altFont"), colourName(colours.altFont)}}},
        {QStringLiteral("currency"), content.currency},
        {QStringLiteral("lastScore"), content.lastScore},
        {QStringLiteral("pauseSeconds"), content.pauseSeconds},
        {QStringLiteral("round"), content.live ? content.live->round : 0},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("pages"), pages}};
    // Compact output keeps the body small, and it is this exact text that the snapshot's digest
    // covers.
    return QJsonDocument(board).toJson(QJsonDocument::Compact);
}

} // namespace pinvale::web
