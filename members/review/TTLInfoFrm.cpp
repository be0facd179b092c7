/*
 * Screen for reviewing one member's postings in a league or tournament handicap list, with
 * posting, removal, re-collection and printing. The constructor builds the widgets in a fixed
 * order, then opens the session for the member left in the run switches. Every decision goes
 * through m_session: handlers pass it the chosen item, the entry texts, the selected key and the
 * date, then redraw from what it holds. showList reloads the grid model and restores the selection
 * by key, while m_moving mutes rowChanged. updateControls and showSelectedRow then make the
 * buttons and entry fields follow the session state.
 */
#include "members/review/TTLInfoFrm.h"

#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "members/review/HdcpListModel.h"
#include "members/review/TQRListForm.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace pinvale {

namespace {

// Creates a raised frame at fixed coordinates; the whole screen is laid out with absolute geometry
// rather than layouts.
QFrame* makePanel(QWidget* parent, const QRect& at)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(at);
    return panel;
}

const QString kDateFormat = QStringLiteral("M/d/yyyy");

} // namespace

TTLInfoFrm::TTLInfoFrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_session(context.dm())
{
    setObjectName(QStringLiteral("TLInfoFrm"));
    setWindowTitle(QStringLiteral("Tournament/League Info"));
    setFont(arial(13));
    buildHeader();
    buildGrid();
    buildEntryPanel();
    buildCommands();
    attachResizer();

    // The member the membership screen had current.
    RunSwitches& switches = context.switches();
    // The session is opened only after every widget exists, because the show methods below write
    // into them. Its errors are held and shown last, once the screen is filled.
    const QStringList errors = m_session.open(switches.HandicapReviewMember);
    // The switch is cleared once it has been read, so a later opening of the screen does not pick
    // up the same member again.
    switches.HandicapReviewMember.reset();
    for (const TInFLeagueObj& item : m_session.leagues())
        m_leagueBox->addItem(item.name);
    // setCurrentIndex does not emit activated, so showing the session's league here does not run
    // chooseLeague.
    m_leagueBox->setCurrentIndex(m_session.leagueIndex());
    showFormula();
    showPlayers();
    // No key is passed and nothing is selected yet, so the first posting becomes current (if there
    // is one).
    showList(std::nullopt);
    showErrors(errors);
}

void TTLInfoFrm::buildHeader()
{
    makeLabel(this, QStringLiteral("TitleLabel"), QStringLiteral("Tournament/League Info"), {10, 8, 560, 34},
              arial(22, true));
    makeLabel(this, {}, QStringLiteral("League/Tournament"), {10, 54, 150, 28}, arial(14, true));
    m_leagueBox = new QComboBox(this);
    m_leagueBox->setObjectName(QStringLiteral("ED_League"));
    m_leagueBox->setGeometry(160, 54, 250, 28);
    // activated fires only on user choices, so code that sets the current item never reopens a
    // league.
    connect(m_leagueBox, &QComboBox::activated, this, &TTLInfoFrm::chooseLeague);

    // The name label and the player box share one rectangle and only one is visible at a time.
    // SearchPlyrButClick swaps in the box, and showPlayers swaps back to the label.
    m_playerName = makeLabel(this, QStringLiteral("PlayerLab"), {}, {420, 54, 300, 28}, arial(16, true));
    m_playerBox = new QComboBox(this);
    m_playerBox->setObjectName(QStringLiteral("PlayerList"));
    m_playerBox->setGeometry(420, 54, 300, 28);
    m_playerBox->hide();
    connect(m_playerBox, &QComboBox::activated, this, &TTLInfoFrm::choosePlayer);
    auto* search = makeButton(this, QStringLiteral("SearchPlyrBut"), QStringLiteral("Select Player"),
                              {726, 54, 120, 28}, arial(13));
    connect(search, &QPushButton::clicked, this, &TTLInfoFrm::SearchPlyrButClick);

    // The two index boxes.
    const std::pair<const char*, QLabel**> boxes[] = {{"Current\nUSGA\nHdcp Index", &m_usgaIndex},
                                                      {"League /\nTournament\nHdcp Index", &m_listIndex}};
    int left = 856;
    // Panels sit 84 apart: the first at 856, the second at 940. Each value label is stored through
    // the pointer in its pair, and that pointer also picks the label's object name.
    for (const auto& [caption, value] : boxes) {
        paintPanel(makePanel(this, {left, 6, 78, 104}));
        makeLabel(this, {}, QString::fromLatin1(caption), {left + 2, 10, 74, 54}, arial(11), Qt::AlignCenter);
        *value = makeLabel(this, value == &m_usgaIndex ? QStringLiteral("UsgaIndex") : QStringLiteral("TLIndex"), {},
                           {left + 2, 68, 74, 34}, arial(20, true), Qt::AlignCenter);
        left += 84;
    }

    paintPanel(makePanel(this, {10, 90, 500, 50}));
    makeLabel(this, {}, QStringLiteral("Handicap Formula"), {18, 94, 200, 18}, arial(12, true));
    const std::tuple<const char*, const char*, QLabel**, int> formula[] = {
        {"Last", "KeepLast", &m_keepLast, 18}, {"Highs removed", "HiThrow", &m_hiThrow, 150},
        {"Lows removed", "LoThrow", &m_loThrow, 320}};
    // "Last" is a short caption, so its value sits 40 to its right (at 58). The other two values
    // sit 110 to the right, for example HiThrow's value at 260.
    for (const auto& [caption, name, value, x] : formula) {
        makeLabel(this, {}, QString::fromLatin1(caption), {x, 114, 110, 22}, arial(13));
        *value = makeLabel(this, QString::fromLatin1(name), {}, {x + (x == 18 ? 40 : 110), 114, 40, 22},
                           arial(13, true));
    }
}

void TTLInfoFrm::buildGrid()
{
    m_model = new HdcpListModel(this);
    // Postings the formula uses are painted in third_tone; the swatch labelled "Scores Used" below
    // shows the same colour.
    m_model->setUsedColour(third_tone);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGeometry(10, 150, 690, 440);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    // Only the model's first nine columns get set widths; any further column keeps the default
    // width.
    const int widths[] = {30, 80, 190, 50, 64, 54, 50, 80, 66};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // Row changes go to rowChanged. The clicked handler below covers a click on the row that is
    // already current, which changes no row.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TTLInfoFrm::rowChanged);
    connect(m_grid, &QTableView::clicked, this, [this] {
        // The session state decides whether a click redraws; when it declines, the controls and
        // the entry fields are left untouched.
        if (!m_session.state().gridClicked())
            return;
        updateControls();
        showSelectedRow();
    });

    QLabel* mark = makeLabel(this, {}, {}, {10, 598, 22, 18});
    mark->setAutoFillBackground(true);
    setPaletteColour(mark, QPalette::Window, third_tone);
    makeLabel(this, {}, QStringLiteral("Scores Used"), {38, 596, 150, 22}, arial(13));
}

void TTLInfoFrm::buildEntryPanel()
{
    constexpr int x = 716;
    paintPanel(makePanel(this, {x - 6, 150, 306, 330}));
    makeLabel(this, {}, QStringLiteral("Course Name:"), {x, 156, 280, 20}, arial(13));
    m_course = makeEdit(this, QStringLiteral("CourseEdit"), 40, {x, 178, 290, 26});
    makeLabel(this, {}, QStringLiteral("Rating:"), {x, 212, 70, 20}, arial(13));
    m_rating = makeEdit(this, QStringLiteral("RatingEdit"), 4, {x, 234, 60, 26});
    makeLabel(this, {}, QStringLiteral("Slope:"), {x + 90, 212, 70, 20}, arial(13));
    m_slope = makeEdit(this, QStringLiteral("SlopeEdit"), 3, {x + 90, 234, 50, 26});
    makeLabel(this, {}, QStringLiteral("Adjusted 18 Hole Score:"), {x, 268, 200, 20}, arial(13));
    m_adjusted = makeEdit(this, QStringLiteral("AdjustedEdit"), 3, {x, 290, 60, 26});
    makeLabel(this, {}, QStringLiteral("Date:"), {x, 324, 60, 20}, arial(13));
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateEdit"));
    m_date->setGeometry(x, 346, 140, 26);
    m_date->setDisplayFormat(kDateFormat);
    m_date->setCalendarPopup(true);

    m_addScore = makeButton(this, QStringLiteral("AddBut"), QStringLiteral("Add a Score"), {x, 386, 140, 34},
                            arial(13));
    m_postAdd = makeButton(this, QStringLiteral("PostAddBut"), QStringLiteral("Post/Add"), {x + 150, 386, 140, 34},
                           arial(13));
    m_post = makeButton(this, QStringLiteral("PostBut"), QStringLiteral("Re-Post"), {x, 430, 290, 34},
                        arial(13, true));
    connect(m_addScore, &QPushButton::clicked, this, &TTLInfoFrm::AddScoreClick);
    // Both post buttons run post(). After a successful posting, PostAdd also starts a new score
    // that keeps the course.
    connect(m_postAdd, &QPushButton::clicked, this, [this] { post(PostCommand::PostAdd); });
    connect(m_post, &QPushButton::clicked, this, [this] { post(PostCommand::PostButton); });
}

void TTLInfoFrm::buildCommands()
{
    constexpr int x = 710;
    m_removeButton = makeButton(this, QStringLiteral("Button5"), QStringLiteral("Remove Options"),
                                {x, 496, 306, 32}, arial(13));
    m_removeMenu = new QMenu(this);
    m_removeMenu->setObjectName(QStringLiteral("RemoveMenu"));
    m_removeSelected = m_removeMenu->addAction(QStringLiteral("Remove Selected Player Score"), this,
                                               &TTLInfoFrm::RemoveSelectedScore);
    m_removeAll = m_removeMenu->addAction(QStringLiteral("Remove All Scores for Player"), this,
                                          &TTLInfoFrm::RemoveAllScoresForPlayer);
    m_removeEvent = m_removeMenu->addAction(QStringLiteral("Remove All Scores for All Players for Selected Round's Event"),
                                            this, &TTLInfoFrm::RemoveEventScores);
    // popup takes a screen position, so the button's lower-left corner is mapped to global
    // coordinates to open the menu just under it.
    connect(m_removeButton, &QPushButton::clicked, this, [this] {
        m_removeMenu->popup(m_removeButton->mapToGlobal(QPoint(0, m_removeButton->height())));
    });
    m_retrieve = makeButton(this, QStringLiteral("Button2"), QStringLiteral("Retrieve Current Scores"),
                            {x, 536, 306, 32}, arial(13));
    connect(m_retrieve, &QPushButton::clicked, this, &TTLInfoFrm::Button2Click);
    auto* print = makeButton(this, QStringLiteral("PrintBut"), QStringLiteral("Print"), {x, 584, 148, 40},
                             arial(14, true));
    connect(print, &QPushButton::clicked, this, &TTLInfoFrm::PrintClick);
    auto* back = makeButton(this, QStringLiteral("ExtBut"), QStringLiteral("Back"), {x + 158, 584, 148, 40},
                            arial(14, true));
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

void TTLInfoFrm::showFormula()
{
    const HandicapFormula formula = m_session.league().formula();
    m_keepLast->setText(QString::number(formula.keepLast));
    m_hiThrow->setText(QString::number(formula.hiThrow));
    m_loThrow->setText(QString::number(formula.loThrow));
}

void TTLInfoFrm::showPlayers()
{
    // The box is rebuilt from the session's players on every call, then hidden so the name label
    // shows again.
    m_playerBox->clear();
    for (const TPlyrObj& p : m_session.players())
        m_playerBox->addItem(p.name);
    m_playerBox->hide();
    m_playerName->show();
    const std::optional<int> item = m_session.playerItem();
    // With no player, the method returns before setting the box's current item, the name or the
    // USGA index.
    if (!item) {
        m_playerName->setText(QStringLiteral("No Players in League"));
        return;
    }
    m_playerBox->setCurrentIndex(*item);
    m_playerName->setText(m_session.plyername());
    m_usgaIndex->setText(indexText(m_session.usgahdcp()));
}

void TTLInfoFrm::showErrors(const QStringList& errors)
{
    for (const QString& error : errors)
        context().showError(error);
}

void TTLInfoFrm::chooseLeague(int item)
{
    QStringList errors;
    if (!m_session.chooseLeague(item, &errors))
        return;
    showFormula();
    showPlayers();
    showList(std::nullopt);
    showErrors(errors);
    m_grid->setFocus();
}

void TTLInfoFrm::choosePlayer(int item)
{
    QStringList errors;
    if (!m_session.choosePlayer(item, &errors))
        return;
    showPlayers();
    showList(std::nullopt);
    showErrors(errors);
}

void TTLInfoFrm::SearchPlyrButClick()
{
    if (m_session.players().empty())
        return;
    m_playerName->hide();
    m_playerBox->show();
    m_playerBox->setFocus();
    m_playerBox->showPopup();
}

void TTLInfoFrm::refresh(const std::optional<HdcpKey>& key)
{
    // An empty string means the refresh succeeded. The list is redrawn either way, so the grid
    // matches the session before any error is shown.
    const QString failed = m_session.refresh();
    showList(key);
    if (!failed.isEmpty())
        context().showError(failed);
}

void TTLInfoFrm::showList(const std::optional<HdcpKey>& key)
{
    // An explicit key wins. Otherwise the current posting's key is captured before the model is
    // replaced, because replacing the list loses the grid's current index.
    const std::optional<HdcpKey> keep = key ? key : selectedKey();
    // With no player the list index label is blank, not a number.
    m_listIndex->setText(m_session.hasPlayer() ? indexText(m_session.list().index) : QString());
    // While code replaces the model and sets the row, rowChanged ignores the selection signals.
    // updateControls and showSelectedRow run once afterwards instead.
    m_moving = true;
    m_model->setList(m_session.list(), m_session.league().formula());
    const int row = keep ? m_model->rowOf(*keep) : -1;
    // If the kept key is gone, for example after its posting was removed, row 0 is selected. An
    // empty list gives -1, which clears the current index.
    selectRow(row >= 0 ? row : (m_model->rowCount() > 0 ? 0 : -1));
    m_moving = false;
    updateControls();
    // While a score is being added, the entry fields hold what the user is typing, so they are not
    // overwritten from the selected row.
    if (!m_session.state().adding())
        showSelectedRow();
}

void TTLInfoFrm::selectRow(int row)
{
    if (row < 0) {
        m_grid->setCurrentIndex({});
        return;
    }
    // The current index goes on column 1 and selectRow highlights the whole row;
    // currentIndex().row() is what selectedKey and showSelectedRow read.
    m_grid->setCurrentIndex(m_model->index(row, 1));
    m_grid->selectRow(row);
}

std::optional<HdcpKey> TTLInfoFrm::selectedKey() const
{
    const int row = m_grid->currentIndex().row();
    // Guards against both no current index (-1) and a row past the end of the model.
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return m_model->posting(row).key;
}

void TTLInfoFrm::updateControls()
{
    const HandicapReviewState& state = m_session.state();
    m_post->setText(state.postCaption());
    m_post->setVisible(state.postVisible());
    m_postAdd->setVisible(state.postAddVisible());
    m_removeSelected->setEnabled(state.removeSelectedEnabled());
    m_removeEvent->setEnabled(state.removeEventEnabled());
    // Without a member there is nobody to post for or remove from.
    const bool member = m_session.hasPlayer();
    m_removeAll->setEnabled(member);
    m_addScore->setEnabled(member);
    m_retrieve->setEnabled(member);
}

void TTLInfoFrm::showSelectedRow()
{
    const int row = m_grid->currentIndex().row();
    // With no posting selected, the fields are cleared and the date is reset to today and unlocked
    // for a new entry.
    if (row < 0 || row >= m_model->rowCount()) {
        m_course->clear();
        m_rating->clear();
        m_slope->clear();
        m_adjusted->clear();
        m_date->setDate(QDate::currentDate());
        m_date->setEnabled(true);
        return;
    }
    const HdcpPosting& p = m_model->posting(row);
    const PostingTexts texts = postingTexts(p, std::nullopt);
    // The state is told which posting is on show before the fields are filled from it.
    m_session.state().showRow(p.key);
    m_date->setDate(p.key.plyfld);
    // The date is part of a posting's key, so a posted date is shown but locked; only a new score
    // takes a chosen date.
    m_date->setEnabled(false);
    m_course->setText(texts.course);
    m_rating->setText(texts.rating);
    m_slope->setText(texts.slope);
    m_adjusted->setText(texts.adjusted);
}

void TTLInfoFrm::rowChanged()
{
    // Row changes made by showList, or ones the state says not to follow, leave the controls and
    // fields as they are.
    if (m_moving || !m_session.state().followRow())
        return;
    updateControls();
    showSelectedRow();
}

void TTLInfoFrm::beginScore(bool keepCourse)
{
    // The state starts a new score dated today. keepCourse keeps the course, rating and slope so
    // that another round at the same course needs only a score.
    m_session.state().beginScore(QDate::currentDate(), keepCourse);
    if (!keepCourse) {
        m_course->clear();
        m_rating->clear();
        m_slope->clear();
    }
    m_adjusted->clear();
    m_date->setEnabled(true);
    // The date is taken back from the state, so the field shows whatever date the state began the
    // score with.
    m_date->setDate(m_session.state().plyfld());
    updateControls();
    (keepCourse ? m_adjusted : m_course)->setFocus();
}

void TTLInfoFrm::AddScoreClick()
{
    if (m_session.hasPlayer())
        beginScore(false);
}

void TTLInfoFrm::post(PostCommand command)
{
    using Action = ReviewPostOutcome::Action;
    // The session checks the four entry texts exactly as typed, together with the selected key and
    // the date, and returns the action the screen should take.
    const ReviewPostOutcome outcome =
        m_session.post(command, {m_course->text(), m_rating->text(), m_slope->text(), m_adjusted->text()},
                       selectedKey(), m_date->date());
    switch (outcome.action) {
    case Action::Nothing:
        return;
    // Nothing was written and adding has ended, so the buttons and fields go back to the selected
    // posting.
    case Action::EndAdding:
        updateControls();
        showSelectedRow();
        return;
    // A refusal is reported with inform, while a failure goes through showError.
    case Action::Refused:
        context().inform(outcome.message);
        return;
    case Action::Failed:
        context().showError(outcome.message);
        return;
    case Action::Posted:
        // The list is reloaded with the posted key selected. For Post/Add, beginScore runs after
        // the refresh, so showList cannot overwrite the fresh entry fields.
        refresh(outcome.key);
        if (command == PostCommand::PostAdd)
            beginScore(true);
        return;
    }
}

void TTLInfoFrm::RemoveSelectedScore()
{
    // With no posting selected nothing is removed, and the list is not reloaded.
    if (const std::optional<HdcpKey> key = selectedKey())
        afterChange(m_session.removeRound(*key));
}

void TTLInfoFrm::RemoveAllScoresForPlayer()
{
    // The confirmation is asked only when there is a member; a "no" answer changes and reloads
    // nothing.
    if (m_session.hasPlayer() && context().askYesNo(QStringLiteral("Delete all score for player?")))
        afterChange(m_session.removeMember());
}

void TTLInfoFrm::RemoveEventScores()
{
    const std::optional<HdcpKey> key = selectedKey();
    // The session words the question for the selected posting's event, and removeEvent receives
    // that same key.
    if (key && context().askYesNo(HandicapReviewSession::removeEventQuestion(*key)))
        afterChange(m_session.removeEvent(*key));
}

void TTLInfoFrm::Button2Click()
{
    // Retrieve Current Scores re-collects the member's list through repost, then reloads whatever
    // the outcome.
    if (m_session.hasPlayer())
        afterChange(m_session.repost());
}

// A change was made or refused: the refusal shown, the list read again either way.
void TTLInfoFrm::afterChange(const QString& failure)
{
    if (!failure.isEmpty())
        context().showError(failure);
    // No key is passed, so the posting that was selected stays selected if it still exists.
    refresh();
}

void TTLInfoFrm::PrintClick()
{
    // The report prints the list as the grid's model holds it, under the league box's current text
    // as the list's name.
    TQRListForm form({m_session.plyername(), m_session.usgahdcp(), m_leagueBox->currentText(), m_model->list()});
    report::ReportEnvironment environment = context().reportEnvironment(false);
    report::ReportServices services(environment);
    QString error;
    // A print that fails without a message shows nothing.
    if (!services.print(form.report(), &error) && !error.isEmpty())
        context().showError(error);
    // The list is read again after every print attempt, whether or not it succeeded.
    refresh();
}

} // namespace pinvale

#include "moc_TTLInfoFrm.cpp"
