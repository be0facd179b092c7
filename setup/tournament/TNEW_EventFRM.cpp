/*
 * Asks for a new tournament's settings in a fixed-size modal dialog; the rules live in a
 * NewTournamentForm held by value. The constructor builds the controls and lets the form set its
 * defaults through FormShow. It then copies the form into the controls with showState and only
 * afterwards connects the handlers, so the first display triggers none of them. Each handler
 * writes its answer into the form. The league, round robin, league choice and round handlers also
 * call the form's matching handler and show the state again, since those answers can change what
 * else is shown. ask() returns the answers only when OK set retval to 1.
 */
#include "setup/tournament/TNEW_EventFRM.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace pinvale {

namespace {

// Button ids in every Yes / No group, used both when adding the buttons and when reading
// idClicked.
constexpr int kYes = 0, kNo = 1;

// The empty string gives a blank line between the note's two paragraphs.
const QStringList kNote = {
    QStringLiteral("You can create multiple events per tournament. After the"),
    QStringLiteral("tournament is created, events are added by clicking the 'Event' "),
    QStringLiteral("button. Secondary events can start on any tournament round for "),
    QStringLiteral("any number of rounds and can have differing players per team."),
    QString(),
    QStringLiteral("The main event name defaults to the tournament name. Both can be "),
    QStringLiteral("changed at any time by merely re-typing on the tournament screen."),
};

// A Yes / No pair in a group box; the button group gives 0 for Yes and 1 for No.
QButtonGroup* makeYesNo(QWidget* parent, const QString& name, const QString& title, const QRect& at,
                        std::array<QRadioButton*, 2>& buttons)
{
    QGroupBox* box = makeGroup(parent, name, title, at, arial(13, true));
    auto* group = new QButtonGroup(parent);
    const QStringList captions = {QStringLiteral("Yes"), QStringLiteral("No")};
    // Yes sits at x 12 and No at x 82 inside the box; their ids are 0 and 1 in that order.
    for (int k = 0; k < 2; ++k) {
        buttons[k] = placeControl(new QRadioButton(captions[k], box), name + captions[k],
                                  QRect(12 + 70 * k, 22, 64, 22), arial(13));
        group->addButton(buttons[k], k);
    }
    return group;
}

// Shows an answer in a radio group; with none, every button is off.
void showAnswer(QButtonGroup* group, int chosen)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
    // the buttons are set. A chosen id of -1 matches no button and leaves all of them off.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == chosen);
    group->setExclusive(true);
}

int answerIndex(const std::optional<bool>& answer)
{
    // No answer gives -1, true gives 0 (Yes) and false gives 1 (No).
    return !answer ? -1 : *answer ? kYes : kNo;
}

} // namespace

TNEW_EventFRM::TNEW_EventFRM(ScreenContext& context, NewTournamentForm form, QWidget* parent)
    : QDialog(parent), m_context(context), m_form(std::move(form))
{
    setObjectName(QStringLiteral("NEW_EventFRM"));
    setWindowTitle(QStringLiteral("New Tournament"));
    setFont(arial(13));
    setFixedSize(540, 484);
    build();
    // Activation and show: the defaults (or the league screen's round), focus on the title.
    retval = 0;
    m_form.FormShow();
    showState();
    // Connecting after showState means the first display calls no handler.
    connectControls();
    ED_Title->setFocus();
}

void TNEW_EventFRM::build()
{
    makeLabel(this, QStringLiteral("DateLabel"), QStringLiteral("Date"), {16, 14, 60, 24}, arial(13, true));
    DateEdit = placeControl(new QDateEdit(this), QStringLiteral("DateEdit"), {80, 12, 140, 28}, arial(13));
    DateEdit->setCalendarPopup(true);
    DateEdit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    makeLabel(this, QStringLiteral("TitleLabel"), QStringLiteral("Tournament Title:"), {16, 52, 140, 24},
              arial(13, true));
    ED_Title = makeEdit(this, QStringLiteral("ED_Title"), NewTournamentForm::kTitleLength, {160, 50, 364, 28});

    m_league = makeYesNo(this, QStringLiteral("LeagueRG"), QStringLiteral("League Play ?"), {16, 88, 160, 54},
                         LeagueRG);
    m_robin = makeYesNo(this, QStringLiteral("RobinRG"), QStringLiteral("Round Robin Format ?"),
                        {186, 88, 180, 54}, RobinRG);

    LeagPanel = new QWidget(this);
    placeWidget(LeagPanel, QStringLiteral("LeagPanel"), {16, 148, 508, 36}, arial(13));
    makeLabel(LeagPanel, QStringLiteral("LeagueLabel"), QStringLiteral("League:"), {0, 6, 64, 24}, arial(13, true));
    ED_League = placeControl(new QComboBox(LeagPanel), QStringLiteral("ED_League"), {66, 4, 220, 28}, arial(13));
    RoundLabel = makeLabel(LeagPanel, QStringLiteral("RoundLabel"), QStringLiteral("Round #"), {304, 6, 70, 24},
                           arial(13, true));
    LeagRndSpin = makeArrowSpin(LeagPanel, QStringLiteral("LeagRndSpin"), 1, NewTournamentForm::kMaxLeagueRound, 1,
                                {376, 4, 60, 28}, arial(13));

    QGroupBox* hdcp = makeGroup(this, QStringLiteral("HdcpRG"), QStringLiteral("Member Handicap Index to Use"),
                                {16, 190, 300, 80}, arial(13, true));
    m_hdcp = new QButtonGroup(this);
    for (int k = 0; k < int(HdcpRG.size()); ++k) {
        // Buttons fill two columns, then a second row: k 0 at (12, 24), k 1 at (152, 24), k 2 at
        // (12, 50).
        HdcpRG[k] = placeControl(new QRadioButton(hdcp), QStringLiteral("HdcpRG%1").arg(k),
                                 QRect(12 + 140 * (k % 2), 24 + 26 * (k / 2), 130, 22), arial(13));
        m_hdcp->addButton(HdcpRG[k], k);
    }
    m_post = makeYesNo(this, QStringLiteral("PostRG"), QStringLiteral("Post Scores for Tourn Hdcps ?"),
                       {326, 190, 198, 54}, PostRG);

    QPlainTextEdit* note = makeNote(this, QStringLiteral("Memo1"), kNote, {16, 280, 508, 146}, arial(12));
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OKBtn = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {160, 438, 90, 32}, arial(13, true));
    CancelBtn = makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {290, 438, 90, 32},
                           arial(13, true));
    OKBtn->setDefault(true);
}

void TNEW_EventFRM::connectControls()
{
    // Date and title are only stored; neither changes what else is shown, so no redisplay follows.
    connect(DateEdit, &QDateEdit::dateChanged, this, [this](const QDate& date) { m_form.date = date; });
    // textEdited fires only on the user's typing, not on the setText in showState.
    connect(ED_Title, &QLineEdit::textEdited, this, [this](const QString& text) { m_form.title = text; });
    connect(m_league, &QButtonGroup::idClicked, this, [this](int id) {
        m_form.leaguePlay = id == kYes;
        m_form.LeagueRGClick();
        showState();
    });
    connect(m_robin, &QButtonGroup::idClicked, this, [this](int id) {
        m_form.roundRobin = id == kYes;
        m_form.RobinRGClick();
        showState();
    });
    // The handicap and posting answers are stored without a redisplay.
    connect(m_hdcp, &QButtonGroup::idClicked, this, [this](int id) { m_form.handicapIndex.choose(id); });
    connect(m_post, &QButtonGroup::idClicked, this, [this](int id) { m_form.postScores = id == kYes; });
    // activated fires only on a user's choice, not on setCurrentIndex.
    connect(ED_League, &QComboBox::activated, this, [this](int index) {
        m_form.league.choose(index);
        m_form.ED_LeagueChange();
        showState();
    });
    // valueChanged also fires on setRange and setValue, which is why showState blocks this spin's
    // signals.
    connect(LeagRndSpin, &QSpinBox::valueChanged, this, [this](int round) {
        m_form.round.set(round);
        m_form.LeagRndSpinChange();
        showState();
    });
    connect(OKBtn, &QPushButton::clicked, this, &TNEW_EventFRM::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        // Cancel clears retval, so ask() returns no answers.
        retval = 0;
        reject();
    });
}

void TNEW_EventFRM::showState()
{
    const NewTournamentForm& f = m_form;
    // The blockers last to the end of the function. The button groups need none, because
    // setChecked does not emit idClicked.
    const QSignalBlocker quietDate(DateEdit), quietSpin(LeagRndSpin), quietLeague(ED_League);
    DateEdit->setDate(f.date);
    if (ED_Title->text() != f.title)
        ED_Title->setText(f.title);
    showAnswer(m_league, answerIndex(f.leaguePlay));
    for (QRadioButton* button : LeagueRG)
        button->setEnabled(f.leaguePlayEnabled);
    showAnswer(m_robin, answerIndex(f.roundRobin));
    showAnswer(m_post, answerIndex(f.postScores));
    LeagPanel->setVisible(f.leaguePanel);
    // The league list is rebuilt only when its count differs from the form's.
    if (ED_League->count() != f.league.items.size()) {
        ED_League->clear();
        ED_League->addItems(f.league.items);
    }
    ED_League->setCurrentIndex(f.league.index);
    ED_League->setEnabled(f.league.enabled);
    RoundLabel->setVisible(f.roundShown);
    LeagRndSpin->setVisible(f.roundShown);
    // The range is set before the value, since setValue clamps to the range in force.
    LeagRndSpin->setRange(f.round.minimum, f.round.maximum);
    LeagRndSpin->setValue(f.round.value);
    for (int k = 0; k < int(HdcpRG.size()); ++k) {
        HdcpRG[k]->setVisible(k < f.handicapIndex.items.size());
        if (k < f.handicapIndex.items.size())
            HdcpRG[k]->setText(f.handicapIndex.items.at(k));
    }
    showAnswer(m_hdcp, f.handicapIndex.index);
}

void TNEW_EventFRM::OKBtnClick()
{
    // The form checks the answers; when it refuses, the dialog stays open and retval is unchanged.
    if (!m_form.OKBtnClick(m_context))
        return;
    retval = 1;
    accept();
}

std::optional<NewTournamentAnswers> TNEW_EventFRM::ask(ScreenContext& context, const std::vector<TLeagueObj>& leagues,
                                                       const std::optional<LeagueHandOver>& handOver,
                                                       QWidget* parent)
{
    // The form starts from the leagues, today's date and any hand-over given by the caller.
    TNEW_EventFRM dialog(context, NewTournamentForm(leagues, QDate::currentDate(), handOver), parent);
    execModal(dialog);
    // Only a successful OK sets retval to 1; Cancel or closing the window leaves 0 and gives no
    // answers.
    if (dialog.retval != 1)
        return std::nullopt;
    return dialog.form().answers();
}

} // namespace pinvale

#include "moc_TNEW_EventFRM.cpp"
