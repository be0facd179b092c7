#pragma once

#include "core/database/Domain.h"
#include "core/shell/CurrentTournament.h"
#include "scoring/entry/CardEntry.h"
#include "scoring/entry/RoundData.h"
#include "scoring/entry/RoundQuery.h"
#include "scoring/entry/RowWalk.h"
#include "scoring/entry/ScoreHighlight.h"
#include "scoring/entry/ScorePosting.h"
#include "scoring/entry/TotalsEntry.h"

#include <QObject>
#include <QStringList>

class QWidget;

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace pinvale {
class RowModel;
class TDM;
} // namespace pinvale

namespace pinvale::scoring {

// What the windows opened from score entry read of it.
struct ScoreEntryState
{
    TournamentKey key;
    int game = kMainEvent;
    int round = 1;
    int startRound = 1;
    int rounds = 1;
    int mainRounds = 1;
    int flights = 1;
    QStringList flightItems;
    QString gameCaption;
    std::optional<CourseInfo> course; // the course the panel shows
};

// Score entry of one round of one game of the current tournament, without a window: the rows shown, the current
// row and its card, the courses, the display options and every post, clear and walk. The screen shows what it
// holds and hands it the user's keys and choices.
class ScoreEntrySession : public QObject
{
    Q_OBJECT
public:
    ScoreEntrySession(TDM& dm, const TournamentFields& tournament, QObject* parent = nullptr);
    ~ScoreEntrySession() override;

    // The tournament editor's fields as they stand now (span tees, flight names, formats).
    void setTournament(const TournamentFields& tournament) { m_tournament = tournament; }
    const TournamentFields& tournament() const { return m_tournament; }

    // Reads the games, shows the main event's round tab `startTab` (the last tab when beyond), detects totals-only
    // entry. False with the reason when the tournament has no main event.
    bool open(int startTab, QString* error);

    const std::vector<GameInfo>& games() const { return m_games; }
    const GameInfo& game() const;
    // Shows another game, keeping the current player and the round tab where it can; false (naming the game) when
    // the game has no row, and the screen stays as it was. False with no error when the user kept a card not posted.
    bool switchGame(int game, QString* error);

    int tabCount() const { return game().rounds; }
    int tab() const { return m_tab; }
    int round() const { return m_tab + game().startRound; }
    // The moves below leave the card in the entry row: each asks first when it holds holes typed and not posted
    // (leaveCard()), and false means the user kept them and nothing changed.
    bool setTab(int tab);

    QStringList flightItems() const;
    int flight() const { return m_flight; }
    bool setFlight(int flight);
    OrderChoices orders() const { return m_orders; }
    bool setOrder(ScoreOrder order);

    bool oneBall() const { return m_oneBall; }
    const HighlightOptions& options() const { return m_options; }
    // Changes the display options: the view follows the net boxes; the rows are read again for the current player.
    // False when a change of view would have left a card not posted and the user kept it: nothing changed.
    bool setOptions(const HighlightOptions& options);

    bool totalsOnly() const { return m_totalsOnly; }
    bool setTotalsOnly(bool on);
    bool nineHoleRounds() const;
    bool backNine() const;

    RowModel& rows() const { return *m_rows; }
    const std::vector<RowFacts>& facts() const { return m_facts; }
    int currentRow() const { return m_current; }
    // Makes `row` current; a row that carries no card settles on the nearest one that does. Loads its card, as
    // stored now: a card another machine posted since the rows were read brings the rows again. The current row
    // again keeps the card as typed. Kept by the user: currentRowChanged tells the row that stays.
    void setCurrentRow(int row) { moveTo(row); }
    QVariant value(int row, const QString& field) const;
    // The holes a row holds.
    Card cardOfRow(int row) const;

    CardEntry& card() { return m_card; }
    const CardEntry& card() const { return m_card; }
    // The card typed was refused by the database and is still waiting in the entry row.
    bool notPosted() const { return m_notPosted; }
    // "Cole, Cy: 9 holes typed and not posted. Leave them?" while the entry row holds typed holes the database does
    // not hold: a post refused them, or the card was broken off before a post; in totals-only mode "Cole, Cy: the
    // totals typed were not posted. Leave them?" while the panel holds totals typed and not stored (Up or Down
    // from a box, a row clicked). Empty when moving on loses nothing.
    QString leavingQuestion() const;
    // Whether the entry row's card may be replaced: true when nothing typed would be lost, else the user's answer
    // to leavingQuestion() (through `askToLeave`, or the program's question box when it is not set). Leaving the
    // screen (Back, the window's close, the program's end) asks it too. A question no one answered (the program ends
    // on a termination signal) leaves the card: standard error names the card dropped.
    bool leaveCard();
    // Shows the question; nothing when no one answered it.
    std::function<std::optional<bool>(const QString& question)> askToLeave;
    // Closing the screen commits what it stored; the message to tell when that commit fails, nothing when it went
    // through or the connection was already found lost (whoever found it has told that).
    std::optional<QString> commitOnClose();
    // Heard after a post the entry row's keys made (the card's last hole typed) went through.
    std::function<void()> postedByKeys;
    // Shows a question about the card (`show` puts it up and returns once answered); the screen wraps it so that keys
    // typed during a wait go to the card, not to the question. Unset: `show` runs as it is.
    std::function<void(const std::function<void()>& show)> aroundQuestion;
    // The current row's stored totals (totals-only mode).
    TotalsPanel storedTotals() const;
    // The totals panel as the user typed it on the current row (totals-only mode): what the panel shows until a
    // post stores it or another row is taken, and what leavingQuestion() asks about when it differs from the
    // stored totals.
    void setTypedTotals(const TotalsPanel& panel) { m_typedTotals = panel; }
    TotalsPanel shownTotalsPanel() const { return m_typedTotals.value_or(storedTotals()); }
    // The "Out", "In" and "Tot" under the entry row: those of the holes it shows (the card as typed, posted or not);
    // the row's stored totals while it shows no hole (a round entered as totals), and in totals-only mode.
    struct ShownTotals
    {
        QString out, in, total;
    };
    ShownTotals shownTotals() const;

    // The boxes of the totals panel.
    enum class TotalsBox { Total, Front, Back, Adjusted };
    // Enter in a box: the box the focus goes to; none when Enter posts (the total of a team of two or more, the
    // adjusted total).
    std::optional<TotalsBox> boxAfterEnter(TotalsBox box) const;
    // Leaving a box: whether the totals are posted. The adjusted total always posts (emptied first while the total
    // is empty); the others only for a team of two or more, and only when the total shown differs from the stored.
    struct TotalsLeaving
    {
        bool post = false;
        bool clearAdjusted = false;
    };
    TotalsLeaving leaving(TotalsBox box, const QString& shownTotal) const;

    // A key of the card: moves, types and posts as the card says. False when a post was refused (error set).
    bool handle(const CardInput& input, QString* error);

    // Posts the card typed. Over a card another machine posted since this one showed it, the question whether to
    // post over it comes first (over `setQuestionParent`'s window); "No", or no answer, shows the stored card.
    bool post(QString* error);
    void setQuestionParent(QWidget* parent) { m_questionParent = parent; }
    // Names who changed a player's card from `shown` to `stored` when it was not another computer (a phone of the
    // player's group); empty for another computer. Unset: always another computer.
    std::function<QString(int playerId, const Card& shown, const Card& stored)> changedBy;
    bool postTotals(const TotalsPanel& panel, QString* error);
    // Re-posts every card the grid shows; `between` runs between cards (the screen keeps painting).
    bool postAll(QString* error);
    std::function<void()> between;
    bool clear(ClearCode code, QString* error);

    bool upOne();
    bool downOne();
    bool top();
    bool bottom();
    // Digits find a main-event team number, other text the start of a name (any case); false when nothing matches.
    bool search(const QString& text);

    // Courses of the shown round and the group the panel follows.
    const RoundCourses& courses() const { return m_courses; }
    // True while the round's courses could not be read (courseProblem() says why); they are read again at the
    // next requery.
    bool coursesReadFailed() const { return !m_courseReadError.isEmpty(); }
    int shownGroup() const;
    const std::optional<CourseInfo>& shownCourse() const;
    // "No course for round n, group g" when the panel has no course to show, or why the courses could not be read.
    QString courseProblem() const;

    QColor cellColour(int row, int hole);
    ScoreCounts count() const;
    QString captain() const;

    ScoreEntryState state() const;
    const ScorePosting& posting() const { return m_posting; }
    TDM& dm() const { return m_dm; }
    // Reads the rows again after a write made elsewhere, keeping the current row.
    void reread();
    // The same while others write (phones saving holes): the entry row keeps a card being typed, with the card as
    // shown when it was loaded, so that its post asks over what changed since; a card not being typed shows what is
    // stored now.
    void rereadKeepingTyped();

    // What every action that reads or writes the database does first (the posts do it themselves): a connection
    // found lost is opened again, `reconnected` tells it, and the rows are read again (what was posted since the
    // last commit went with the old connection); the card typed stays in the entry row, to be posted again. False,
    // with the reason, while the server cannot be reached: the action does not run, and the next one tries again.
    bool resumeConnection(QString* error);

signals:
    void reconnected(const QString& message);
    void rowsReset();
    void currentRowChanged(int row);
    void cardLoaded();

private:
    struct RowKey
    {
        int player = 0;
        int kind = 0;
        std::optional<int> team;
    };
    // setCurrentRow(); false when the user kept the card.
    bool moveTo(int row);
    std::optional<RowKey> keyOf(int row) const;
    int rowOf(const RowKey& key) const;
    bool requery(const std::optional<RowKey>& keep, bool loadCard);
    void loadRound();
    void readCourses();
    void loadCardOfCurrentRow();
    bool storedCardChanged(int row) const;
    // A write over what this machine shows (a post, a clear): `write` returns true once done, false when it failed,
    // or false with `question` set when another machine changed what it writes over since (nothing written; it has
    // taken what is stored now as shown). The question comes first (Yes: `write` runs again); No, or no answer, keeps
    // what is stored: Kept.
    enum class WriteOutcome { Written, Failed, Kept };
    WriteOutcome writeOverShown(const QString& rowName, const std::function<bool(QString* question)>& write);
    CardRules cardRules() const;
    WalkRules walkRules() const;
    std::optional<int> intValue(int row, const QString& field) const;
    std::optional<HandicapCourse> handicapCourse(int row) const;
    QString playerCaption(int row) const;
    QString totalsRowName(int row) const;
    std::optional<int> skinScore(int kind, int hole, int from, int to);

    TDM& m_dm;
    TournamentFields m_tournament;
    TournamentKey m_key;
    std::vector<GameInfo> m_games;
    int m_game = kMainEvent;
    int m_tab = 0;
    int m_flight = 0;
    OrderChoices m_orders;
    HighlightOptions m_options;
    bool m_totalsOnly = false;
    bool m_oneBall = false;
    std::unique_ptr<RowModel> m_rows;
    std::vector<RowFacts> m_facts;
    int m_current = -1;
    CardEntry m_card;
    bool m_notPosted = false;
    Card m_shownCard{}; // the current row's card as stored when it was loaded: what a post writes over
    std::optional<TotalsPanel> m_typedTotals; // the current row's totals as typed, when a box was edited
    // Every player's card of the round as stored when the grid was read, also those of the flights the grid does
    // not show: what a clear of all players writes over. Empty when that read failed.
    std::optional<std::vector<ScorePosting::ShownCard>> m_roundCards;
    QWidget* m_questionParent = nullptr;
    RoundCourses m_courses;
    QString m_courseReadError; // why the last read of the round's courses failed; empty when it worked
    ScorePosting m_posting;
    std::map<std::tuple<int, int, int, int>, std::optional<int>> m_skins;
};

} // namespace pinvale::scoring
