/*
 * ScoreEntrySession holds the state of score entry for one tournament. This covers the games, the
 * current game, round tab, flight, order and view options, the grid rows in a RowModel with one
 * RowFacts per row, the current row, and the card being typed in m_card. Every change of what is
 * shown first passes leaveCard, which asks before typed scores are dropped, then requery, which
 * rebuilds the select, refreshes rows and facts, settles the current row and reloads the card.
 * Posts and clears first pass resumeConnection; overwrites go through writeOverShown, which asks
 * again whenever another machine changed the card since it was shown. The signals rowsReset,
 * currentRowChanged and cardLoaded tell the screen what to redraw.
 */
#include "scoring/entry/ScoreEntrySession.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/RowModel.h"
#include "core/database/SkinProcedure.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/util/StoredRowQuestion.h"
#include "core/util/Prompt.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

namespace pinvale::scoring {
namespace {

// The list order is the grid's column order: Out after hole 9, In after hole 18, then the totals.
// THENAME, CUMTOT and RP_CUMTOT are the aliases roundRowsQuery gives, and To Par is formatted by
// toParText.
QList<GridColumn> gridColumns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    QList<GridColumn> columns{{QStringLiteral("THENAME"), QStringLiteral("Player")},
                              {QStringLiteral("HDCP"), QStringLiteral("Hcp"), {}, centre}};
    for (int h = 1; h <= 9; ++h)
        columns << GridColumn{holeColumn(h), QString::number(h), {}, centre};
    columns << GridColumn{QStringLiteral("H_OUT"), QStringLiteral("Out"), {}, centre};
    for (int h = 10; h <= 18; ++h)
        columns << GridColumn{holeColumn(h), QString::number(h), {}, centre};
    columns << GridColumn{QStringLiteral("H_IN"), QStringLiteral("In"), {}, centre}
            << GridColumn{QStringLiteral("H_TOT"), QStringLiteral("Tot"), {}, centre}
            << GridColumn{QStringLiteral("CUMTOT"), QStringLiteral("Cum"), {}, centre}
            << GridColumn{QStringLiteral("RPTHRU"), QStringLiteral("***")}
            << GridColumn{QStringLiteral("RP_CUMTOT"), QStringLiteral("To Par"), toParText, right};
    return columns;
}

} // namespace

ScoreEntrySession::ScoreEntrySession(TDM& dm, const TournamentFields& tournament, QObject* parent)
    : QObject(parent), m_dm(dm), m_tournament(tournament), m_key{tournament.plyfld, tournament.plyfldno},
      m_rows(std::make_unique<RowModel>(
          dm, gridColumns(), QStringList{QStringLiteral("PLYERID"), QStringLiteral("NET"), QStringLiteral("GAME_TM")})),
      m_posting(dm)
{
}

ScoreEntrySession::~ScoreEntrySession() = default;

bool ScoreEntrySession::open(int startTab, QString* error)
{
    // readGames fills the error on a failed read; an empty list without an error means no main
    // event is stored, which gets its own message.
    m_games = readGames(m_dm, m_key, error);
    if (m_games.empty()) {
        if (error && error->isEmpty())
            *error = QStringLiteral("The tournament has no main event to score.");
        return false;
    }
    m_game = kMainEvent;
    m_tab = qBound(0, startTab, tabCount() - 1);
    m_orders = orderChoices(m_game, std::nullopt);
    m_totalsOnly = cardsEnteredAsTotals(m_dm, m_key);
    // loadRound must run before requery: requery reads m_courses.league for the empty slots and
    // walkRules reads m_oneBall.
    loadRound();
    requery(std::nullopt, true);
    return true;
}

// An unknown current game falls back to the first game read, and an empty list to a default
// GameInfo.
const GameInfo& ScoreEntrySession::game() const
{
    static const GameInfo none;
    for (const GameInfo& g : m_games)
        if (g.game == m_game)
            return g;
    return m_games.empty() ? none : m_games.front();
}

bool ScoreEntrySession::switchGame(int game, QString* error)
{
    // The games are read afresh so that one stored since the screen opened can be chosen; a failed
    // read finds no game and gives the not-stored message.
    const std::vector<GameInfo> games = readGames(m_dm, m_key, error);
    const bool found = std::any_of(games.begin(), games.end(), [game](const GameInfo& g) { return g.game == game; });
    if (!found) {
        if (error)
            *error = QStringLiteral("Game %1 of this tournament is not stored; the screen stays on %2.")
                         .arg(game)
                         .arg(this->game().name);
        return false;
    }
    // Nothing has changed yet, so a refused leave keeps the screen exactly as it was.
    if (!leaveCard())
        return false;
    // On a team's row the player above it stays current.
    std::optional<RowKey> keep = keyOf(m_current);
    // A team row's key holds its GAME_TM team, which the new game's rows need not have, so the
    // player row above is kept instead.
    if (keep && keep->team && m_current > 0)
        keep = keyOf(m_current - 1);
    m_games = games;
    m_game = game;
    // The tab stays where it was unless the new game has fewer tabs.
    m_tab = qMin(m_tab, tabCount() - 1);
    m_flight = 0;
    // The previous order is passed so that Standing survives the switch.
    m_orders = orderChoices(m_game, m_orders.selected);
    loadRound();
    requery(keep, true);
    return true;
}

bool ScoreEntrySession::setTab(int tab)
{
    if (!leaveCard())
        return false;
    std::optional<RowKey> keep = keyOf(m_current);
    if (keep && keep->team && m_current > 0)
        keep = keyOf(m_current - 1);
    m_tab = qBound(0, tab, tabCount() - 1);
    loadRound();
    requery(keep, true);
    return true;
}

QStringList ScoreEntrySession::flightItems() const
{
    QStringList items{QStringLiteral("Total Field")};
    // Flight names are listed only when the game has two or more flights, and at most 16 of them;
    // index 0, "Total Field", matches m_flight 0.
    if (game().flights >= 2)
        for (int k = 0; k < game().flights && k < 16; ++k)
            items << m_tournament.flgt_arry[static_cast<std::size_t>(k)];
    return items;
}

bool ScoreEntrySession::setFlight(int flight)
{
    if (!leaveCard())
        return false;
    m_flight = flight;
    requery(keyOf(m_current), true);
    return true;
}

bool ScoreEntrySession::setOrder(ScoreOrder order)
{
    // An order the game does not offer is ignored and reported as done.
    if (!m_orders.items.contains(order))
        return true;
    if (!leaveCard())
        return false;
    m_orders.selected = order;
    requery(keyOf(m_current), true);
    return true;
}

bool ScoreEntrySession::setOptions(const HighlightOptions& options)
{
    // Only a change of net or half net changes the select; other options just redraw the grid.
    const bool viewChanged = options.netScores != m_options.netScores || options.halfNet != m_options.halfNet;
    if (viewChanged && !leaveCard())
        return false;
    m_options = options;
    // Forcing after the copy keeps net scores off in one-ball rounds and both net kinds off in
    // totals-only mode, whatever the caller asked.
    if (m_oneBall)
        m_options.netScores = false;
    if (m_totalsOnly)
        m_options.netScores = m_options.halfNet = false;
    // Cached skin scores are dropped on every option change, so the next colouring asks the
    // procedure again.
    m_skins.clear();
    if (viewChanged)
        requery(keyOf(m_current), true);
    else
        emit rowsReset();
    return true;
}

bool ScoreEntrySession::setTotalsOnly(bool on)
{
    if (!leaveCard())
        return false;
    m_totalsOnly = on;
    if (on)
        m_options.netScores = m_options.halfNet = false;
    requery(keyOf(m_current), true);
    return true;
}

bool ScoreEntrySession::nineHoleRounds() const
{
    // The main event's NINER setting decides nine-hole rounds for every game.
    return !m_games.empty() && m_games.front().niner == 1;
}

bool ScoreEntrySession::backNine() const
{
    const int r = round();
    // The round's F_OR_B value 1 means the back nine; a round outside the valid range means the
    // front.
    return !m_games.empty() && isRound(r) && m_games.front().frontOrBack[static_cast<std::size_t>(r - 1)] == 1;
}

// The round's courses and format: read once per round and game.
void ScoreEntrySession::loadRound()
{
    const int r = round();
    readCourses();
    // The format of the current game's own round decides one-ball play, together with its players
    // per team.
    m_oneBall = isRound(r) && isOneBallFormat(game().playersPerTeam, game().formats[static_cast<std::size_t>(r - 1)]);
    if (m_oneBall)
        m_options.netScores = false;
    m_skins.clear();
}

void ScoreEntrySession::readCourses()
{
    QString why;
    const std::optional<RoundCourses> courses = readRoundCourses(m_dm, m_key, round(), &why);
    // A failed read leaves empty courses, and the kept reason makes requery try again.
    m_courses = courses.value_or(RoundCourses{});
    m_courseReadError = courses ? QString() : why;
}

bool ScoreEntrySession::requery(const std::optional<RowKey>& keep, bool loadCard)
{
    // A failed read of the courses told nothing about them: each requery tries again until it succeeds.
    if (!m_courseReadError.isEmpty())
        readCourses();
    RoundSelection selection;
    selection.key = m_key;
    selection.round = round();
    selection.view = viewCode(m_options.netScores, m_options.halfNet);
    selection.game = m_game;
    selection.order = m_orders.selected;
    selection.flight = m_flight;
    // Empty slots are looked up only in a league; otherwise every team's rows are selected.
    if (m_courses.league != NO_LEAGUE)
        selection.emptySlots = emptyLeagueSlots(m_dm, m_key, round());
    const BoundSql query = roundRowsQuery(selection);
    m_rows->setQuery(query.sql, query.values);
    const bool ok = m_rows->refresh();
    m_skins.clear();
    // Only the main event offers the clears of all players.
    m_roundCards = m_game == kMainEvent ? m_posting.readRoundCards(m_key, round(), nullptr) : std::nullopt;

    m_facts.clear();
    // m_facts is rebuilt from the refreshed rows, so row r of the grid is always m_facts[r].
    m_facts.reserve(static_cast<std::size_t>(m_rows->rowCount()));
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        RowFacts f;
        f.playerId = m_rows->value(r, QStringLiteral("PLYERID")).toInt();
        f.kind = m_rows->value(r, QStringLiteral("NET")).toInt();
        f.team = f.playerId == TEAM_PLYERID;
        f.position = m_rows->value(r, QStringLiteral("GAME_CP")).toInt();
        m_facts.push_back(f);
    }
    emit rowsReset();

    // A key no longer found starts the settle from row 0.
    int row = keep ? rowOf(*keep) : -1;
    // With no rows at all the current row becomes -1.
    m_current = settleRow(m_facts, row < 0 ? 0 : row, walkRules());
    if (loadCard)
        loadCardOfCurrentRow();
    emit currentRowChanged(m_current);
    return ok;
}

bool ScoreEntrySession::moveTo(int row)
{
    // Settling first means a click on a row without a card goes to the nearest card row, as
    // settleRow picks it.
    const int settled = settleRow(m_facts, row, walkRules());
    if (settled == m_current && settled >= 0)
        return true;
    if (!leaveCard()) {
        // The grid may already show the clicked row, so the unchanged current row is re-announced.
        emit currentRowChanged(m_current); // a row clicked in the grid shows the row that stays
        return false;
    }
    m_current = settled;
    // The flag is reset before the stored-card check, since the typed card is dropped either way.
    m_notPosted = false;
    // When another machine posted this card, the whole grid is read again so that it and the entry
    // row show what is stored.
    if (storedCardChanged(m_current)) {
        requery(keyOf(m_current), true);
        return true;
    }
    loadCardOfCurrentRow();
    emit currentRowChanged(m_current);
    return true;
}

// The totals the user typed differ from the stored ones in a box that is posted: spaces around a number are not
// a change, and neither are the nines while the panel is not by nines (the total is what goes in then).
static bool totalsTypedDiffer(const TotalsPanel& typed, const TotalsPanel& stored)
{
    // Traced: " 72" and "72" are the same; "72" and "73" differ.
    const auto differ = [](const QString& a, const QString& b) { return a.trimmed() != b.trimmed(); };
    return differ(typed.total, stored.total) || differ(typed.adjusted, stored.adjusted) ||
           (typed.byNines && (differ(typed.front, stored.front) || differ(typed.back, stored.back)));
}

QString ScoreEntrySession::leavingQuestion() const
{
    if (m_current < 0)
        return {};
    if (m_totalsOnly) {
        // In totals mode only totals typed and differing from the stored ones raise a question.
        if (!m_typedTotals || !totalsTypedDiffer(*m_typedTotals, storedTotals()))
            return {};
        return QStringLiteral("%1: the totals typed were not posted. Leave them?").arg(totalsRowName(m_current));
    }
    // A card equal to the grid's row loses nothing on leaving.
    if (sameCard(m_card.card(), cardOfRow(m_current)))
        return {};
    // The holes the user typed, a score equal to the stored one included: those are what leaving loses. They are
    // posted only on leaving hole 9 and at the card's end, so a card broken off short of either (a player who
    // walked off after five holes, the back nine half typed) waits in the entry row like a refused one. A card the
    // user typed nothing into differs from the stored one when the stored one changed under a post that failed (the
    // connection back after another machine posted the card): then it is the card shown that leaving drops; with
    // no post refused it is only a card shown before another machine's post, and leaving it loses nothing.
    const int holes = m_card.typedHoles();
    if (holes == 0 && !m_notPosted)
        return {};
    if (holes == 0)
        return QStringLiteral("%1: the card shown was not posted. Leave it?").arg(playerCaption(m_current));
    // Traced: one typed hole reads "1 hole", and five read "5 holes".
    return QStringLiteral("%1: %2 %3 typed and not posted. Leave them?")
        .arg(playerCaption(m_current))
        .arg(holes)
        .arg(holes == 1 ? QStringLiteral("hole") : QStringLiteral("holes"));
}

std::optional<QString> ScoreEntrySession::commitOnClose()
{
    // The loss is read before the commit; a commit that then fails on a connection already known
    // lost reports no message.
    const bool lossTold = m_dm.connectionLost();
    QString error;
    if (m_dm.commitRetaining(&error) || lossTold)
        return std::nullopt;
    return QStringLiteral("The scores could not be committed: ") + error;
}

bool ScoreEntrySession::leaveCard()
{
    const QString question = leavingQuestion();
    if (question.isEmpty())
        return true;
    // askToLeave, when set, replaces the standard yes/no question; an empty answer means the
    // question went unanswered.
    const std::optional<bool> answer = askToLeave ? askToLeave(question) : askYesNoAnswered(nullptr, question);
    if (answer)
        return *answer;
    qWarning().noquote() << QStringLiteral("Unanswered question as the program ends, so the typed card was dropped: "
                                           "%1, round %2. %3")
                                .arg(playerCaption(m_current))
                                .arg(round())
                                .arg(question);
    // An unanswered question is logged and leaving is allowed, so the typed card is dropped.
    return true;
}

// One keyed read: whether another machine posted the row's card since the grid was read. A failed read changes
// nothing shown; the next post says what became of the connection.
bool ScoreEntrySession::storedCardChanged(int row) const
{
    // No read is made without a row, in totals mode, or over a lost connection.
    if (row < 0 || m_totalsOnly || m_dm.connectionLost())
        return false;
    const RowFacts& f = m_facts[static_cast<std::size_t>(row)];
    // Only gross player rows have a stored card to compare.
    if (f.team || f.kind != 0)
        return false;
    const std::optional<StoredCard> stored = readStoredCard(m_dm, m_key, f.playerId, round());
    // A failed read (nullopt) or a card not stored counts as no change.
    return stored && stored->found && !sameCard(stored->holes, cardOfRow(row));
}

void ScoreEntrySession::loadCardOfCurrentRow()
{
    m_notPosted = false;
    m_typedTotals.reset();
    // The rules are set before the load so that the load already knows the skipped holes and the
    // nine played.
    m_card.setRules(cardRules());
    // m_shownCard keeps the card as shown; a later post writes over this one, not over whatever is
    // stored by then.
    m_shownCard = cardOfRow(m_current);
    m_card.load(m_shownCard);
    m_card.focus();
    emit cardLoaded();
}

QVariant ScoreEntrySession::value(int row, const QString& field) const
{
    return m_rows->value(row, field);
}

std::optional<int> ScoreEntrySession::intValue(int row, const QString& field) const
{
    const QVariant v = m_rows->value(row, field);
    // A row or field the model does not have, and a null value, both give nullopt.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

Card ScoreEntrySession::cardOfRow(int row) const
{
    Card card{};
    // Row -1 gives a card with every hole empty.
    if (row < 0)
        return card;
    for (int h = 1; h <= kHoleCount; ++h)
        card[static_cast<std::size_t>(h - 1)] = intValue(row, holeColumn(h));
    return card;
}

CardRules ScoreEntrySession::cardRules() const
{
    CardRules rules;
    rules.nineHoleRounds = nineHoleRounds();
    rules.backNine = backNine();
    const int r = round();
    // Skipped holes apply only in the main event to a round with a custom format, and only to
    // positions 2..19.
    if (m_current >= 0 && m_game == kMainEvent && isRound(r)
        && m_tournament.round_format_custom[static_cast<std::size_t>(r - 1)]) {
        // With no position stored the row counts as the captain's, so no hole is skipped.
        const int position = intValue(m_current, QStringLiteral("GAME_CP")).value_or(1);
        if (position >= 2 && position <= 19)
            for (int h = 0; h < kHoleCount; ++h)
                rules.skipped[static_cast<std::size_t>(h)] =
                    !m_tournament.round_format[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(h)];
    }
    return rules;
}

WalkRules ScoreEntrySession::walkRules() const
{
    return {m_totalsOnly, m_oneBall};
}

std::optional<ScoreEntrySession::RowKey> ScoreEntrySession::keyOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_facts.size()))
        return std::nullopt;
    const RowFacts& f = m_facts[static_cast<std::size_t>(row)];
    // Team rows all share TEAM_PLYERID, so their key also holds GAME_TM; a player's row is told
    // apart by player and kind alone.
    RowKey key{f.playerId, f.kind, std::nullopt};
    if (f.team)
        key.team = intValue(row, QStringLiteral("GAME_TM"));
    return key;
}

int ScoreEntrySession::rowOf(const RowKey& key) const
{
    for (int r = 0; r < static_cast<int>(m_facts.size()); ++r) {
        const RowFacts& f = m_facts[static_cast<std::size_t>(r)];
        if (f.playerId == key.player && f.kind == key.kind
            && (!f.team || intValue(r, QStringLiteral("GAME_TM")) == key.team))
            return r;
    }
    return -1;
}

TotalsPanel ScoreEntrySession::storedTotals() const
{
    const auto text = [this](const QString& field) {
        const auto v = intValue(m_current, field);
        // A stored 0 shows as an empty box, just like a null.
        return v && *v != 0 ? QString::number(*v) : QString();
    };
    TotalsPanel panel;
    panel.front = text(QStringLiteral("H_OUT"));
    panel.back = text(QStringLiteral("H_IN"));
    panel.total = text(QStringLiteral("H_TOT"));
    panel.adjusted = text(QStringLiteral("ADJ_SCORE"));
    return panel;
}

ScoreEntrySession::ShownTotals ScoreEntrySession::shownTotals() const
{
    if (m_current < 0)
        return {};
    const Card& card = m_card.card();
    // A hole holding 0 counts as empty.
    const bool anyHole = std::any_of(card.begin(), card.end(), [](const auto& v) { return v.value_or(0) != 0; });
    // In totals mode, or with no hole typed, the stored nines and total are shown; here a stored 0
    // shows as "0".
    if (m_totalsOnly || !anyHole) {
        const auto text = [this](const QString& field) {
            const auto v = intValue(m_current, field);
            return v ? QString::number(*v) : QString();
        };
        return {text(QStringLiteral("H_OUT")), text(QStringLiteral("H_IN")), text(QStringLiteral("H_TOT"))};
    }
    // Traced: holes 1 and 2 typed as 4 and 5, nothing else, give "9", "" and "9".
    const auto sum = [&card](int from, int to) {
        int total = 0;
        bool any = false;
        for (int h = from; h <= to; ++h)
            if (const int v = card[static_cast<std::size_t>(h - 1)].value_or(0); v != 0) {
                total += v;
                any = true;
            }
        return any ? QString::number(total) : QString();
    };
    return {sum(1, 9), sum(10, 18), sum(1, 18)};
}

std::optional<ScoreEntrySession::TotalsBox> ScoreEntrySession::boxAfterEnter(TotalsBox box) const
{
    // Enter alternates between the two nines; after the total only single-player games go on to
    // the adjusted score.
    switch (box) {
    case TotalsBox::Front:
        return TotalsBox::Back;
    case TotalsBox::Back:
        return TotalsBox::Front;
    case TotalsBox::Total:
        if (game().playersPerTeam == 1)
            return TotalsBox::Adjusted;
        return std::nullopt;
    case TotalsBox::Adjusted:
        return std::nullopt;
    }
    return std::nullopt;
}

ScoreEntrySession::TotalsLeaving ScoreEntrySession::leaving(TotalsBox box, const QString& shownTotal) const
{
    // The adjusted box always sets the first flag, and the second only when the shown total is
    // empty; single-player games return the defaults for other boxes, and team games flag a shown
    // total that differs from the stored one.
    if (box == TotalsBox::Adjusted)
        return {true, shownTotal.isEmpty()};
    if (game().playersPerTeam < 2)
        return {};
    return {shownTotal != storedTotals().total, false};
}

bool ScoreEntrySession::handle(const CardInput& input, QString* error)
{
    // Card keys do nothing without a row or in totals mode.
    if (m_current < 0 || m_totalsOnly)
        return true;
    const CardOutcome outcome = m_card.handle(input);
    if (outcome.player == PlayerMove::Next)
        downOne();
    else if (outcome.player == PlayerMove::Previous)
        upOne();
    if (outcome.post) {
        const bool posted = post(error);
        // postedByKeys is called only after a post that succeeded.
        if (posted && postedByKeys)
            postedByKeys();
        return posted;
    }
    return true;
}

QString ScoreEntrySession::playerCaption(int row) const
{
    return m_rows->value(row, QStringLiteral("ZNAME")).toString().trimmed();
}

bool ScoreEntrySession::post(QString* error)
{
    if (m_current < 0)
        return true;
    // In totals mode this posts the stored totals of the current row again.
    if (m_totalsOnly)
        return postTotals(storedTotals(), error);
    const int row = m_current;
    const int player = m_facts[static_cast<std::size_t>(row)].playerId;
    const Card typed = m_card.card();
    // Named before the post: a failed one requeries, and a failed requery leaves no row to name the player by.
    const QString playerName = playerCaption(row);
    QString why;
    // A reconnect requeries, which can move the current row or leave none.
    if (!resumeConnection(&why)) {
        m_notPosted = true;
        emit cardLoaded();
        if (error)
            *error = QStringLiteral("The card of %1, round %2, was not posted: %3").arg(playerName).arg(round()).arg(why);
        return false;
    }
    // The same player on another row posts again from that row; any other player's row gets
    // nothing.
    if (m_current != row) {
        // Read again after the reconnect: the card goes to its player's row only.
        if (m_current < 0 || m_facts[static_cast<std::size_t>(m_current)].playerId != player) {
            m_notPosted = true;
            if (error)
                *error = QStringLiteral("The card of %1, round %2, was not posted: the player's row is no longer shown.")
                             .arg(playerName)
                             .arg(round());
            return false;
        }
        return post(error);
    }
    const int niner = ninerArgument(nineHoleRounds(), backNine() ? 1 : 0);
    // After the post the player's gross row stays current.
    const RowKey keep{player, 0, std::nullopt};
    bool ok = false;
    if (sameCard(typed, cardOfRow(row))) {
        // Nothing typed over what is stored: the post only runs the cascade, and can overwrite no one's card.
        const WriteWaitShown waited(m_dm);
        // Hole 9's score goes as its own argument with the niner code, here with no card, since
        // the stored one is the same.
        ok = m_posting.postCard(m_key, player, round(), std::nullopt, typed[8], niner, &why);
    } else {
        // Written over the card this machine showed.
        Card shown = m_shownCard;
        const WriteOutcome outcome = writeOverShown(playerName, [&](QString* question) {
            std::optional<Card> postedElsewhere;
            const bool written = m_posting.postTypedCard(m_key, player, round(), typed, shown, typed[8], niner,
                                                         &postedElsewhere, &why);
            if (!written && postedElsewhere) {
                // changedBy, when set, names who posted the other card; otherwise the question
                // names no one.
                const QString who = changedBy ? changedBy(player, shown, *postedElsewhere) : QString();
                *question = postedByQuestion(who, playerName, *postedElsewhere, typed);
                shown = *postedElsewhere;
            }
            return written;
        });
        // Kept means the user chose not to write over the other machine's card; that counts as
        // handled and not as a failure.
        if (outcome == WriteOutcome::Kept) {
            requery(keep, true); // the stored card, in the grid and the entry row
            return true;
        }
        ok = outcome == WriteOutcome::Written;
    }
    // The skins highlight is switched off after every post that reached the database.
    m_options.skins = false;
    if (ok) {
        requery(keep, true);
        return true;
    }
    // The grid shows what is stored; the entry row keeps the typed card until the user moves on. Over a lost
    // connection the rows cannot be read again, and those shown are still what was stored: the grid keeps them.
    const int cursor = m_card.cursor();
    const CardEntry::HoleMarks typedMarks = m_card.typed();
    if (!m_dm.connectionLost())
        requery(keep, false);
    m_card.load(typed, typedMarks);
    m_card.click(cursor);
    m_notPosted = true;
    emit cardLoaded();
    if (error)
        *error = QStringLiteral("The card of %1, round %2, was not posted: %3").arg(playerName).arg(round()).arg(why);
    return false;
}

// Another machine's change since then is asked about first (again, should a third one write while the question
// waits).
ScoreEntrySession::WriteOutcome ScoreEntrySession::writeOverShown(const QString& rowName,
                                                                  const std::function<bool(QString*)>& write)
{
    // The loop ends on a write, on a failure without a question, or on a No; a Yes tries again
    // over the card just reported.
    for (;;) {
        QString question;
        bool written = false;
        {
            // The wait indicator covers only the write, not the question that follows.
            const WriteWaitShown waited(m_dm);
            written = write(&question);
        }
        if (written)
            return WriteOutcome::Written;
        if (question.isEmpty())
            return WriteOutcome::Failed;
        bool writeOver = false;
        const auto ask = [&] { writeOver = askWriteOver(m_questionParent, question, QStringLiteral("card"), rowName); };
        // aroundQuestion, when set, wraps the question, for example to pause work around it.
        aroundQuestion ? aroundQuestion(ask) : ask();
        if (!writeOver)
            return WriteOutcome::Kept;
    }
}

std::optional<HandicapCourse> ScoreEntrySession::handicapCourse(int row) const
{
    // Only single-player games pass a handicap course.
    if (game().playersPerTeam != 1)
        return std::nullopt;
    // A row without a group plays group 1's course.
    const auto& course = m_courses.courseOf(intValue(row, QStringLiteral("COURSE_GRP")).value_or(1));
    if (!course)
        return std::nullopt;
    return HandicapCourse{postedCourseName(course->name, {nineHoleRounds(), backNine()}), course->rating,
                          course->slope, m_courses.league};
}

// Named as the screen shows the row: a team row by its captain, as the big label over the boxes reads.
QString ScoreEntrySession::totalsRowName(int row) const
{
    QString name = playerCaption(row);
    const std::optional<int> team = intValue(row, QStringLiteral("GAME_TM"));
    // A team row has no ZNAME, so the captain's name comes next, then "team 7" for team 7.
    if (name.isEmpty() && team)
        name = captainName(m_dm, m_key, m_game, *team);
    if (name.isEmpty() && team)
        name = QStringLiteral("team %1").arg(*team);
    return name;
}

bool ScoreEntrySession::postTotals(const TotalsPanel& panel, QString* error)
{
    if (m_current < 0 || !m_totalsOnly)
        return true;
    if (QString why; !resumeConnection(&why)) {
        m_notPosted = true;
        if (error)
            *error = QStringLiteral("The totals were not posted: %1").arg(why);
        return false;
    }
    const int row = m_current;
    const auto team = intValue(row, QStringLiteral("GAME_TM"));
    // A row without a game team posts nothing and reports success.
    if (!team)
        return true;
    const TotalsValues values = totalsValues(panel, {nineHoleRounds(), backNine()});
    // Written over the totals this machine shows.
    ScorePosting::ShownTotals shown{m_facts[static_cast<std::size_t>(row)].kind, intValue(row, QStringLiteral("H_OUT")),
                                    intValue(row, QStringLiteral("H_IN")), intValue(row, QStringLiteral("H_TOT")),
                                    intValue(row, QStringLiteral("ADJ_SCORE"))};
    std::vector<ScorePosting::ShownCard> playerCards; // the cards of the team's players, which the post clears
    for (int r = 0; r < static_cast<int>(m_facts.size()); ++r) {
        const RowFacts& f = m_facts[static_cast<std::size_t>(r)];
        if (!f.team && f.kind == 0 && intValue(r, QStringLiteral("GAME_TM")) == team)
            playerCards.push_back({f.playerId, cardOfRow(r), playerCaption(r)});
    }
    const QString name = totalsRowName(row);
    // The post clears the players' hole-by-hole cards of the round: asked first, naming whose; No keeps them.
    QStringList carded;
    // Only players with at least one hole stored are named in the question.
    for (const ScorePosting::ShownCard& card : playerCards)
        if (std::any_of(card.holes.begin(), card.holes.end(), [](const std::optional<int>& hole) { return hole.has_value(); }))
            carded << card.player;
    if (!carded.isEmpty()) {
        const QString question = QStringLiteral("Post the totals of %1 for round %2? The hole-by-hole cards posted "
                                                "for %3 are cleared.")
                                     .arg(name)
                                     .arg(round())
                                     .arg(carded.join(QStringLiteral("; ")));
        bool post = false;
        const auto ask = [&] { post = askYesNoAnswered(m_questionParent, question).value_or(false); };
        aroundQuestion ? aroundQuestion(ask) : ask();
        // Answering No posts nothing and shows the stored totals and cards again.
        if (!post) {
            requery(keyOf(row), true); // the stored totals and cards
            return true;
        }
    }
    QString why;
    const WriteOutcome outcome = writeOverShown(name, [&](QString* question) {
        std::optional<ScorePosting::ShownTotals> postedElsewhere;
        std::vector<ScorePosting::ShownCard> changedCards;
        const bool written = m_posting.postTotalsOverShown(m_key, round(), m_game, *team, values, handicapCourse(row),
                                                           shown, playerCards, &postedElsewhere, &changedCards, &why);
        if (!written && postedElsewhere) {
            *question = postedElsewhereQuestion(name, postedElsewhere->total, values.total);
            // The shown totals and the players' cards take on the other machine's values, so a Yes
            // writes over those.
            shown = *postedElsewhere;
            for (const ScorePosting::ShownCard& now : changedCards)
                for (ScorePosting::ShownCard& card : playerCards)
                    if (card.playerId == now.playerId)
                        card.holes = now.holes;
        }
        return written;
    });
    if (outcome == WriteOutcome::Kept) {
        requery(keyOf(row), true); // the stored totals
        return true;
    }
    const bool ok = outcome == WriteOutcome::Written;
    m_options.skins = false;
    // After a failure over a lost connection the rows stay as read; otherwise the grid is read
    // again, reloading the entry only on success.
    if (ok || !m_dm.connectionLost())
        requery(keyOf(row), ok);
    if (!ok) {
        m_notPosted = true;
        if (error)
            *error = QStringLiteral("The totals of team %1, round %2, were not posted: %3").arg(*team).arg(round()).arg(why);
    }
    return ok;
}

bool ScoreEntrySession::postAll(QString* error)
{
    if (QString why; !resumeConnection(&why)) {
        if (error)
            *error = QStringLiteral("No card was re-posted: %1").arg(why);
        return false;
    }
    const std::optional<RowKey> keep = keyOf(m_current);
    int posted = 0;
    QString failure;
    const WalkRules rules = walkRules();
    // One wait indicator covers the whole loop.
    const WriteWaitShown waited(m_dm);
    // The loop stops at the first failure; later rows are not tried.
    for (int row = 0; row < static_cast<int>(m_facts.size()) && failure.isEmpty(); ++row) {
        const RowFacts& f = m_facts[static_cast<std::size_t>(row)];
        if (!carriesCard(f, rules))
            continue;
        QString why;
        bool ok = true;
        if (m_totalsOnly) {
            const auto team = intValue(row, QStringLiteral("GAME_TM"));
            // A team row without a game team is skipped and not counted.
            if (!team)
                continue;
            ok = m_posting.repostTotals(m_key, round(), m_game, *team, intValue(row, QStringLiteral("H_OUT")),
                                        intValue(row, QStringLiteral("H_IN")), intValue(row, QStringLiteral("H_TOT")),
                                        intValue(row, QStringLiteral("ADJ_SCORE")), handicapCourse(row), &why);
            if (!ok)
                failure = QStringLiteral("The totals of team %1, round %2, were not re-posted: %3")
                              .arg(*team)
                              .arg(round())
                              .arg(why);
        } else {
            // Each card is re-posted from the grid: no typed card, the grid's hole 9 and the niner
            // code.
            ok = m_posting.postCard(m_key, f.playerId, round(), std::nullopt, intValue(row, holeColumn(9)),
                                    ninerArgument(nineHoleRounds(), backNine() ? 1 : 0), &why);
            if (!ok)
                failure = QStringLiteral("The card of %1, round %2, was not re-posted: %3")
                              .arg(playerCaption(row))
                              .arg(round())
                              .arg(why);
        }
        if (ok)
            ++posted;
        // between, when set, runs after each card row tried, the failing one included.
        if (between)
            between();
    }
    m_options.skins = false;
    requery(keep, true);
    if (!failure.isEmpty()) {
        // Traced: a failure on the fourth card reports "3 cards were re-posted before it".
        if (error)
            *error = failure + QStringLiteral("\n%1 cards were re-posted before it; the rest were not.").arg(posted);
        return false;
    }
    return true;
}

bool ScoreEntrySession::clear(ClearCode code, QString* error)
{
    // Clearing all players is offered only in the main event; elsewhere the call does nothing.
    if (clearsEveryone(code) && m_game != kMainEvent)
        return true;
    if (QString why; !resumeConnection(&why)) {
        if (error)
            *error = QStringLiteral("%1 was not done: %2").arg(clearCaption(code), why);
        return false;
    }
    const std::optional<RowKey> keep = keyOf(m_current);
    // A single clear without a current row does nothing.
    if (!clearsEveryone(code) && !keep)
        return true;
    // Player 0 goes with a clear of everyone.
    const int player = keep ? keep->player : 0;
    // Cleared over the cards as this machine read them (their gross rows): for all players every card of the round,
    // whatever flight the grid shows; when that read failed, those of the grid.
    std::vector<ScorePosting::ShownCard> shown;
    if (clearsEveryone(code) && m_roundCards) {
        shown = *m_roundCards;
    } else {
        for (int row = 0; row < static_cast<int>(m_facts.size()); ++row) {
            const RowFacts& f = m_facts[static_cast<std::size_t>(row)];
            // In the fallback a clear of everyone takes every gross row with a player id above 0;
            // a single clear takes only the current row.
            if (!f.team && f.kind == 0 && (clearsEveryone(code) ? f.playerId > 0 : row == m_current))
                shown.push_back({f.playerId, cardOfRow(row), playerCaption(row)});
        }
    }
    const QString name = clearsEveryone(code) ? QStringLiteral("round %1").arg(round()) : playerCaption(m_current);
    QString why;
    const WriteOutcome outcome = writeOverShown(name, [&](QString* question) {
        std::vector<ScorePosting::ShownCard> changed;
        const bool written = m_posting.clearShown(m_key, round(), player, code, shown, &changed, &why);
        // Cards changed elsewhere replace the shown ones, so a Yes clears over them.
        if (!written && !changed.empty()) {
            std::vector<PostedCard> posted;
            for (const ScorePosting::ShownCard& now : changed)
                for (ScorePosting::ShownCard& card : shown)
                    if (card.playerId == now.playerId) {
                        card.holes = now.holes;
                        posted.push_back({card.player, cardTotal(now.holes)});
                    }
            *question = clearsEveryone(code)
                            ? postedElsewhereQuestion(posted, code)
                            : postedElsewhereQuestion(name, cardTotal(changed.front().holes), clearCaption(code) + u'?');
        }
        return written;
    });
    // A No to writing over is no error; only a failed write is.
    const bool ok = outcome != WriteOutcome::Failed;
    // The grid is read again whatever the outcome, so it shows what is stored.
    requery(keep, true);
    if (!ok && error)
        *error = QStringLiteral("%1 was not done: %2").arg(clearCaption(code), why);
    return ok;
}

bool ScoreEntrySession::upOne()
{
    return moveTo(previousCardRow(m_facts, m_current, walkRules()));
}

bool ScoreEntrySession::downOne()
{
    return moveTo(nextCardRow(m_facts, m_current, walkRules()));
}

bool ScoreEntrySession::top()
{
    return moveTo(firstCardRow(m_facts, walkRules()));
}

bool ScoreEntrySession::bottom()
{
    return moveTo(lastCardRow(m_facts, walkRules()));
}

bool ScoreEntrySession::search(const QString& text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // All digits search by league team: "12" finds the first row with T0_TM 12; any other text
    // finds the first ZNAME starting with it, ignoring case.
    const bool byTeam = digits.match(text).hasMatch();
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        const bool match = byTeam ? intValue(r, QStringLiteral("T0_TM")) == text.toInt()
                                  : m_rows->value(r, QStringLiteral("ZNAME"))
                                        .toString()
                                        .startsWith(text, Qt::CaseInsensitive);
        if (match) {
            setCurrentRow(r);
            return true;
        }
    }
    return false;
}

int ScoreEntrySession::shownGroup() const
{
    const int group = intValue(m_current, QStringLiteral("COURSE_GRP")).value_or(1);
    // A group outside 1..groupCount is shown as group 1.
    return group >= 1 && group <= m_courses.groupCount ? group : 1;
}

const std::optional<CourseInfo>& ScoreEntrySession::shownCourse() const
{
    return m_courses.courseOf(shownGroup());
}

QString ScoreEntrySession::courseProblem() const
{
    if (!m_courseReadError.isEmpty())
        return QStringLiteral("The courses of round %1 could not be read: %2").arg(round()).arg(m_courseReadError);
    if (shownCourse())
        return {};
    return QStringLiteral("No course for round %1, group %2").arg(round()).arg(shownGroup());
}

std::optional<int> ScoreEntrySession::skinScore(int kind, int hole, int from, int to)
{
    // Scores are cached by kind, hole and group range until requery, loadRound or an option change
    // clears the cache.
    const auto key = std::make_tuple(kind, hole, from, to);
    if (const auto found = m_skins.find(key); found != m_skins.end())
        return found->second;
    std::optional<int> score;
    SkinProcedure procedure(m_dm, kind == 0 ? SkinFamily::Gross : SkinFamily::Net, m_game);
    SkinField field;
    field.plyfld = m_key.plyfld;
    field.plyfldno = m_key.plyfldno;
    field.round = round();
    field.groupFrom = from;
    field.groupTo = to;
    // With a flight chosen the skin is asked for that flight's letter only.
    if (m_flight >= 1) {
        field.flightFrom = field.flightTo = QChar(u'A' + m_flight - 1);
    }
    field.netKind = kind == 0 ? 1 : kind;
    if (const auto skin = procedure.hole(field, hole); skin && skin->won)
        score = skin->score;
    // An unwon skin is cached as empty too, so the procedure is not asked again for it.
    m_skins.emplace(key, score);
    return score;
}

QColor ScoreEntrySession::cellColour(int row, int hole)
{
    if (row < 0 || row >= static_cast<int>(m_facts.size()))
        return Qt::white;
    const RowFacts& f = m_facts[static_cast<std::size_t>(row)];
    // Without a group-1 course and with skins off, rows get only their plain colour.
    if (m_courses.groups[0] == std::nullopt && !m_options.skins)
        return plainRowColour(f.kind); // no course: no pars to compare with
    const int group = intValue(row, QStringLiteral("COURSE_GRP")).value_or(1);
    return scoreCellColour(f.kind, hole, group, intValue(row, holeColumn(hole)), m_courses.parTables(), m_options,
                           [this](int kind, int h, int from, int to) { return skinScore(kind, h, from, to); });
}

ScoreCounts ScoreEntrySession::count() const
{
    ScoreCounts counts;
    // Net rows are counted when net scores are shown, gross rows otherwise; half-net rows never
    // are.
    const int kind = m_options.netScores ? 1 : 0;
    const ParTables pars = m_courses.parTables();
    if (!m_courses.groups[0])
        return counts;
    for (int r = static_cast<int>(m_facts.size()) - 1; r >= 0; --r) {
        const RowFacts& f = m_facts[static_cast<std::size_t>(r)];
        if (f.team || f.kind != kind)
            continue;
        // The group picks one of the four par tables, bounded to 1..4.
        const int table = qBound(1, intValue(r, QStringLiteral("COURSE_GRP")).value_or(1), 4) - 1;
        for (int h = 1; h <= kHoleCount; ++h)
            if (const auto v = intValue(r, holeColumn(h)))
                if (const auto type = scoreType(*v - pars[static_cast<std::size_t>(table)][static_cast<std::size_t>(h - 1)]))
                    counts.add(*type);
    }
    return counts;
}

QString ScoreEntrySession::captain() const
{
    const auto team = intValue(m_current, QStringLiteral("GAME_TM"));
    return team ? captainName(m_dm, m_key, m_game, *team) : QString();
}

void ScoreEntrySession::reread()
{
    requery(keyOf(m_current), true);
}

void ScoreEntrySession::rereadKeepingTyped()
{
    const CardEntry::HoleMarks typedMarks = m_card.typed();
    // A card counts as being typed when it is marked not posted or any hole was typed.
    const bool typing = m_notPosted || std::any_of(typedMarks.begin(), typedMarks.end(), [](bool t) { return t; });
    if (!typing) {
        reread();
        return;
    }
    const std::optional<RowKey> keep = keyOf(m_current);
    const Card typed = m_card.card();
    const Card shown = m_shownCard;
    const bool notPosted = m_notPosted;
    const int cursor = m_card.cursor();
    requery(keep, false);
    // When the player's row went, the row settled on is loaded and the typed card is dropped.
    if (m_current < 0 || !keep || keyOf(m_current).value_or(RowKey{}).player != keep->player) {
        loadCardOfCurrentRow(); // the player's row went: nothing typed has a row to wait in
        return;
    }
    m_card.load(typed, typedMarks);
    m_card.click(cursor);
    // The shown card and the flag are restored too, so a later post still writes over the card
    // first shown.
    m_shownCard = shown;
    m_notPosted = notPosted;
    emit cardLoaded();
}

bool ScoreEntrySession::resumeConnection(QString* error)
{
    if (!m_dm.connectionLost())
        return true;
    const CommandStart start = reconnectBeforeCommand(m_dm);
    // When the reconnect does not proceed, nothing is read again and the next action tries once
    // more.
    if (!start.proceed) {
        if (error)
            *error = start.message + QStringLiteral("\nThe next action here connects again.");
        return false;
    }
    emit reconnected(start.message);
    const Card typed = m_card.card();
    const CardEntry::HoleMarks typedMarks = m_card.typed();
    const int cursor = m_card.cursor();
    // The rows are read without loading a card, and then the typed card, marks and cursor go back
    // into the entry row.
    requery(keyOf(m_current), false);
    m_card.load(typed, typedMarks);
    m_card.click(cursor);
    // The card counts as not posted when the typed card differs from the row just read.
    m_notPosted = m_current >= 0 && !sameCard(typed, cardOfRow(m_current));
    emit cardLoaded();
    return true;
}

ScoreEntryState ScoreEntrySession::state() const
{
    ScoreEntryState s;
    s.key = m_key;
    s.game = m_game;
    s.round = round();
    s.startRound = game().startRound;
    s.rounds = game().rounds;
    // mainRounds always comes from the main event, whatever game is shown.
    s.mainRounds = m_games.empty() ? 1 : m_games.front().rounds;
    s.flights = game().flights;
    s.flightItems = flightItems();
    s.gameCaption = game().name;
    s.course = shownCourse();
    return s;
}

} // namespace pinvale::scoring

#include "moc_ScoreEntrySession.cpp"
