// Showing the tournament editor model's state in the controls. Signals are blocked while a control is set, so that
// showing the state never reads as a user's change.
#include "setup/tournament/TEventFrm.h"

#include "core/util/ScreenPalette.h"
#include "core/util/TypedCaption.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TournamentEditor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace pinvale {
namespace {

// The blocker covers only this box, so setting the tick emits no toggled signal; enabled and
// visible follow the control as given.
void showCheck(QCheckBox* box, const CheckControl& control)
{
    const QSignalBlocker quiet(box);
    box->setChecked(control.checked);
    box->setEnabled(control.enabled);
    box->setVisible(control.visible);
}

void showSpin(QSpinBox* spin, const SpinControl& control)
{
    const QSignalBlocker quiet(spin);
    // The range is set before the value because setValue clamps to the range in force. With an old
    // range of 1 to 4 and a new control of range 1 to 8 and value 6, setting the value first would
    // leave 4.
    spin->setRange(control.minimum, control.maximum);
    spin->setSingleStep(control.step);
    spin->setValue(control.value);
    spin->setEnabled(control.enabled);
    spin->setVisible(control.visible);
}

// Collects the combo's item texts in order, so they can be compared with a control's list.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

void showCombo(QComboBox* combo, const ComboControl& control)
{
    const QSignalBlocker quiet(combo);
    // The list is rebuilt only when any text or the order differs. An unchanged list keeps its
    // items, since clear() would also drop the current index.
    if (itemsOf(combo) != control.items) {
        combo->clear();
        combo->addItems(control.items);
    }
    // Without a choice the index is -1, which shows an empty combo.
    combo->setCurrentIndex(control.hasChoice() ? control.index : -1);
    combo->setEnabled(control.enabled);
    combo->setVisible(control.visible);
}

// Unlike showCombo, this keeps the combo's items as built and only picks one. An index at or past
// the item count, e.g. 3 with three items, shows no selection.
void showChoice(QComboBox* combo, const ChoiceControl& control)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(control.index < combo->count() ? control.index : -1);
    combo->setEnabled(control.enabled);
    combo->setVisible(control.visible);
}

void showCommand(QWidget* command, const CommandControl& control, bool available = true)
{
    // The command is enabled only when its control is enabled and the caller reports it available;
    // visibility follows the control alone.
    command->setEnabled(control.enabled && available);
    command->setVisible(control.visible);
}

void showText(QLineEdit* edit, const QString& text)
{
    // setText moves the cursor to the end, so equal text is left alone to keep the user's cursor.
    // setText emits textChanged but not textEdited.
    if (edit->text() != text)
        edit->setText(text);
}

// The lock note of each kind (0: none).
QStringList lockNote(int kind)
{
    // Kinds 1 and 2 give three lines each; any other kind gives an empty list, which showGroups
    // takes to hide the note.
    switch (kind) {
    case 1:
        return {QStringLiteral("To change # of rnds or plyrs"), QStringLiteral("per team, remove all players"),
                QStringLiteral("under 'Players/Options'")};
    case 2:
        return {QStringLiteral("To change # of rnds or flgts"), QStringLiteral("delete all secondary "),
                QStringLiteral("events under 'Utilites'")};
    default:
        return {};
    }
}

} // namespace

void TEventFrm::showState()
{
    // Sections are shown first, then every control from the four binding lists, then the per-row
    // hiding below. The hiding must come after the bindings, because they may have made those
    // controls visible; commands come last.
    const EditorState& state = m_editor->state();
    setWindowTitle(state.editorCaption);
    showNames(state);
    showGroups(state);
    showCourses(state);
    showFormats(state);
    for (const CheckBinding& binding : m_checks)
        showCheck(binding.box, binding.control(m_editor->state()));
    for (const SpinBinding& binding : m_spins)
        showSpin(binding.spin, binding.control(m_editor->state()));
    for (const ComboBinding& binding : m_combos)
        showCombo(binding.combo, binding.control(m_editor->state()));
    for (const ChoiceBinding& binding : m_choices)
        showChoice(binding.combo, binding.control(m_editor->state()));
    // Rows past the game's rounds hide their controls whatever their own state says.
    for (int row = 0; row < kRoundCount; ++row) {
        // A hidden format row hides its format, points, quota and custom button controls.
        if (!state.formatRows[row].visible)
            for (QWidget* control : {static_cast<QWidget*>(formats->Format_R[row]),
                                     static_cast<QWidget*>(formats->Points_R[row]),
                                     static_cast<QWidget*>(formats->qta[row]),
                                     static_cast<QWidget*>(formats->Button[row])})
                control->hide();
        // A round without a course row hides that round's picker in every tee group, and its back
        // nine control.
        if (!state.courseRow[row]) {
            for (auto& group : courses->course)
                group[row]->hide();
            courses->backNine[row]->hide();
        }
    }
    // Runs after the visibility of every course control for this pass has been set.
    courses->arrangeColumns();
    showCommands(state);
}

void TEventFrm::showNames(const EditorState& state)
{
    LB_Date->setText(state.tournamentDate);
    SecEventLabel->setVisible(state.secondaryLabel);
    showCombo(ED_event, state.tournamentChoice);
    // Either the combo or the typed name is shown for the tournament, and likewise for the game,
    // as the state's NameShown flags choose.
    ED_event->setVisible(!state.tournamentNameShown);
    LB_Event->setVisible(state.tournamentNameShown);
    showText(LB_Event, state.tournamentName);
    showCombo(ED_Gme, state.gameChoice);
    ED_Gme->setVisible(!state.gameNameShown);
    LB_Gme->setVisible(state.gameNameShown);
    showText(LB_Gme, state.gameName);

    // The game name's background is white unless the state marks it secondary, which uses the
    // shared secondary paper colour, or pending, which uses grey.
    QColor paper = Qt::white;
    if (state.gameNameTone == GameNameTone::Secondary)
        paper = kSecondaryEventPaper;
    else if (state.gameNameTone == GameNameTone::Pending)
        paper = QColor(192, 192, 192);
    setPaletteColour(LB_Gme, QPalette::Base, paper);
    // A name still to be typed over ("<- ...") is shown grey.
    setEditTextColour(LB_Gme, state.gameName.startsWith(QStringLiteral("<-")) ? Qt::gray : Qt::black);
}

void TEventFrm::showGroups(const EditorState& state)
{
    FlightPanel->setVisible(state.flightsPanel);
    MainGroup->setVisible(state.mainEventGroup);
    SecGroup->setVisible(state.secondaryEventGroup);
    Pages->setCurrentIndex(state.page);
    SkinsGroup->setVisible(state.indivSkinsGroup);
    PlayGroup->setVisible(state.indivPlayGroup);
    TeamSkinCB->setTitle(state.teamSkinsCaption());
    THPanel->setVisible(state.teamHdcpPanel);
    HdcpPanel->setVisible(state.handicapPanel);
    PostPanel->setVisible(state.postPanel);
    // Buttons past the number of offered items are hidden. With two items and three buttons, the
    // third is hidden but still takes the group's enabled flag.
    for (int kind = 0; kind < int(hdcpIndex.size()); ++kind) {
        QRadioButton* choice = hdcpIndex[kind];
        const bool offered = kind < state.handicapIndexKind.items.size();
        choice->setVisible(offered);
        if (offered)
            choice->setText(state.handicapIndexKind.items.at(kind));
        choice->setEnabled(state.handicapIndexKind.enabled);
    }
    // Exclusive radio buttons cannot all be off unless the group lets go for a moment.
    m_hdcpChoice->setExclusive(false);
    for (int kind = 0; kind < int(hdcpIndex.size()); ++kind)
        hdcpIndex[kind]->setChecked(kind == state.handicapIndexKind.index);
    m_hdcpChoice->setExclusive(true);
    HdcpBox->setEnabled(state.handicapIndexKind.enabled);

    LeagPan->setVisible(state.leaguePanel);
    LeagueChk->setText(state.leagueRoundCaption);
    LeagNote->setVisible(state.leagueNote);
    {
        const QSignalBlocker quiet(LeagRndSpin);
        showSpin(LeagRndSpin, state.leagueRoundNumber);
    }

    // Kind 0 gives an empty note, so the memo is cleared and hidden.
    const QStringList note = lockNote(state.noteKind);
    memoinfo->setPlainText(note.join(QLatin1Char('\n')));
    memoinfo->setVisible(!note.isEmpty());
}

void TEventFrm::showCourses(const EditorState& state)
{
    // The lambda runs only when the row counts match, because || stops early, so item(row) is
    // always in range. The model is rebuilt when the counts or any name differ.
    if (m_courseItems->rowCount() != state.courseItems.size() || [&] {
            for (int row = 0; row < state.courseItems.size(); ++row)
                if (m_courseItems->item(row)->text() != state.courseItems.at(row))
                    return true;
            return false;
        }()) {
        m_courseItems->clear();
        for (const QString& name : state.courseItems)
            m_courseItems->appendRow(new QStandardItem(name));
    }
    courses->setVisible(state.courseGroup);
    for (int round = 0; round < kRoundCount; ++round)
        courses->roundLabel[round]->setVisible(state.courseRow[round]);
    for (int group = 0; group < kTeeGroupCount; ++group) {
        courses->groupLabel[group]->setVisible(state.groupLabel[group]);
        // The round robin page always shows the first group's label, whatever the state says for
        // it.
        roundRobin->groupLabel[group]->setVisible(state.groupLabel[group] || group == 0);
    }
    courses->backNineLabel->setVisible(state.backNineLabel);
    courses->CoursePanel->setVisible(state.countPanel);
}

void TEventFrm::showFormats(const EditorState& state)
{
    for (int row = 0; row < kRoundCount; ++row) {
        const FormatRow& shown = state.formatRows[row];
        formats->roundLabel[row]->setVisible(shown.visible);
        // Points and quota labels show only when both the row and their own control are visible.
        formats->PntLab[row]->setVisible(shown.visible && shown.points.visible);
        formats->lqta[row]->setVisible(shown.visible && shown.quota.visible);
        showCommand(formats->Button[row], shown.custom);
    }
    formats->quotaBaseLabel->setVisible(state.quotaBase.visible);
}

void TEventFrm::showCommands(const EditorState& state)
{
    const TournamentEditor& e = *m_editor;
    // Five of the buttons also need the editor to report their screen available; the utilities
    // button depends on its control alone.
    showCommand(PlayBut, state.playersCommand, e.isCommandAvailable(TournamentScreen::Players));
    showCommand(TeeBut, state.teeSheetCommand, e.isCommandAvailable(TournamentScreen::TeeSheet));
    showCommand(ScrBut, state.scoresCommand, e.isCommandAvailable(TournamentScreen::ScoreEntry));
    showCommand(ResBut, state.resultsCommand, e.isCommandAvailable(TournamentScreen::Results));
    showCommand(XBut, state.flightNamesCommand, e.isCommandAvailable(TournamentScreen::FlightNames));
    showCommand(UtilBut, state.utilitiesCommand);
    for (int round = 0; round < kRoundCount; ++round) {
        teeRound[round]->setVisible(state.teeMenuItem[round]);
        scoreRound[round]->setVisible(state.scoreMenuItem[round]);
    }
    DeleteTournament1->setEnabled(state.deleteTournament.enabled);
    deleteSecondaryMenu->setEnabled(state.deleteSecondary.enabled);
    for (int item = 0; item < int(deleteSecondary.size()); ++item) {
        // An empty caption keeps the item's previous text; visibility and enabled are set either
        // way.
        if (!state.deleteSecondaryCaption[item].isEmpty())
            deleteSecondary[item]->setText(typedCaption(state.deleteSecondaryCaption[item]));
        deleteSecondary[item]->setVisible(state.deleteSecondaryItem[item].visible);
        deleteSecondary[item]->setEnabled(state.deleteSecondaryItem[item].enabled);
    }
}

} // namespace pinvale
