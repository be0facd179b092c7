/*
 * The tournaments screen builds its widgets, shares one course model among its course combos and
 * wires every control to a TournamentEditor that it owns. The editor receives callbacks for the
 * dialogs it needs (new tournament, new game name, attention prompt), and its changed signal
 * redraws the screen through showState. Most command handlers pass their editor call through run.
 * The destructor clears the context's current tournament if it is this editor, and closeEvent lets
 * the editor refuse the close.
 */
#include "setup/tournament/TEventFrm.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/Prompt.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/SignagePrint.h"
#include "setup/tournament/TNEW_EventFRM.h"
#include "setup/tournament/TNewGameFRM.h"
#include "setup/tournament/TournamentEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

namespace pinvale {

// The editor exists before the build calls. The callbacks and connections are set up after the
// widgets exist and before the editor is shown.
TEventFrm::TEventFrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_editor(std::make_unique<TournamentEditor>(context))
{
    setObjectName(QStringLiteral("EventFrm"));
    setWindowTitle(QStringLiteral("Tournaments"));
    setWindowCaption(WindowCaption::Tournament);
    setFont(arial(13));

    buildTop();
    buildEventGroups();
    buildPages();
    buildHandicapPanel();
    buildCommands();

    // One list of courses behind all 28 course combos.
    m_courseItems = new QStandardItemModel(this);
    // The model is parented to the screen, so it lives as long as the combos that use it.
    courses->setCourseItems(m_courseItems);
    roundRobin->setCourseItems(m_courseItems);
    attachResizer();

    // The editor asks through these callbacks instead of opening dialogs itself.
    m_editor->askNewTournament = [this](const std::vector<TLeagueObj>& leagues,
                                        const std::optional<LeagueHandOver>& handOver) {
        return TNEW_EventFRM::ask(this->context(), leagues, handOver, this);
    };
    m_editor->askNewGameName = [this] { return TNewGameFRM::ask(this); };
    m_editor->askAttention = [this](const QString& line1, const QString& line2) {
        // Only an answer of 1 from the prompt counts as yes.
        return pinvale::askAttention(this, line1, line2) == 1;
    };
    // The editor is connected through its CurrentTournament base, and every change repaints the
    // whole screen state.
    connect(m_editor.get(), &CurrentTournament::changed, this, [this] { showState(); });
    connect(m_editor.get(), &TournamentEditor::mainCaption, this, [this] { refreshMainCaption(this->context()); });
    bindControls();
    connectNames();
    connectCommands();

    m_editor->show();
    // The screen is drawn once after show, without waiting for a change signal.
    showState();
}

TEventFrm::~TEventFrm()
{
    // The context must not keep a tournament that is gone.
    if (context().currentTournament() == m_editor.get())
        context().setCurrentTournament(nullptr);
}

void TEventFrm::connectNames()
{
    // The tournament list is refilled just before the combo opens, then the screen is redrawn.
    ED_event->beforePopup = [this] {
        m_editor->FillTournamentList();
        showState();
    };
    // activated fires only on a user choice, so setting the index from code does not reach the
    // editor.
    connect(ED_event, &QComboBox::activated, this, [this](int index) { run([this, index] {
                m_editor->chooseTournament(index);
            }); });
    connect(ED_Gme, &QComboBox::activated, this, [this](int index) { run([this, index] {
                m_editor->ED_GameChg(index);
            }); });

    // The filter catches focus-in to call enterTournamentName and enterGameName.
    LB_Event->installEventFilter(this);
    LB_Gme->installEventFilter(this);
    // Each keystroke is mirrored into the state. editingFinished copies the final text again
    // before leaving the field, because leaving the field acts on that text.
    connect(LB_Event, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editor->state().tournamentName = text; });
    connect(LB_Gme, &QLineEdit::textEdited, this, [this](const QString& text) { m_editor->state().gameName = text; });
    connect(LB_Event, &QLineEdit::editingFinished, this, [this] {
        run([this] {
            m_editor->state().tournamentName = LB_Event->text();
            m_editor->leaveTournamentName();
        });
    });
    connect(LB_Gme, &QLineEdit::editingFinished, this, [this] {
        run([this] {
            m_editor->state().gameName = LB_Gme->text();
            m_editor->leaveGameName();
        });
    });
    // These labels act as buttons through eventFilter.
    Label12->installEventFilter(this);
    Label9->installEventFilter(this);
}

void TEventFrm::connectCommands()
{
    // The lambdas capture e by reference; this holds because m_editor lives as long as the screen.
    TournamentEditor& e = *m_editor;
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(PlayBut, &QPushButton::clicked, this, [this, &e] { run([&e] { e.PlayButClick(); }); });
    connect(TeeBut, &QPushButton::clicked, this, [this, &e] {
        // The editor decides whether the menu opens; the screen is redrawn first so it shows the
        // editor's state before the popup.
        const bool menu = e.teeMenuOpening();
        showState();
        if (menu)
            popUnder(teepop, TeeBut);
    });
    connect(ScrBut, &QPushButton::clicked, this, [this, &e] {
        const bool menu = e.scoreMenuOpening();
        showState();
        if (menu)
            popUnder(Scrpop, ScrBut);
    });
    // teeRound and scoreRound are walked with the same index and pass 1-based round numbers, for
    // example action 0 gives round 1.
    for (int round = 0; round < int(teeRound.size()); ++round) {
        connect(teeRound[round], &QAction::triggered, this, [this, &e, round] {
            run([&e, round] { e.teeSheetRound(round + 1); });
        });
        connect(scoreRound[round], &QAction::triggered, this, [this, &e, round] {
            run([&e, round] { e.ScoreButClick(round + 1); });
        });
    }
    connect(ResBut, &QPushButton::clicked, this, [this, &e] { run([&e] { e.XResButClick(); }); });
    connect(XBut, &QPushButton::clicked, this, [this, &e] { run([&e] { e.XButClick(); }); });
    connect(UtilBut, &QPushButton::clicked, this, [this] { popUnder(utilpop, UtilBut); });
    connect(DeleteTournament1, &QAction::triggered, this, [this, &e] { run([&e] { e.DeleteTournament1Click(); }); });
    for (int item = 0; item < int(deleteSecondary.size()); ++item)
        connect(deleteSecondary[item], &QAction::triggered, this, [this, &e, item] {
            run([&e, item] { e.DelAll1Click(item); });
        });
    // The signage actions map to sign kinds by position.
    const std::array<SignKind, 3> signs{SignKind::SignUpSheet, SignKind::ClosestToPin, SignKind::LongestDrive};
    for (int k = 0; k < int(signage.size()); ++k)
        connect(signage[k], &QAction::triggered, this, [this, kind = signs[k]] {
            previewSignage(this->context(), kind, this);
        });
    connect(EvBtn1, &QPushButton::clicked, this, [this, &e] {
        run([&e] { e.tournamentsButton(); });
        // Once the editor has handled the button, the list opens if it is visible.
        if (ED_event->isVisible())
            ED_event->showPopup();
    });
    connect(GmBtn1, &QPushButton::clicked, this, [this, &e] {
        run([&e] { e.eventsButton(); });
        if (ED_Gme->isVisible())
            ED_Gme->showPopup();
    });
}

void TEventFrm::popUnder(QMenu* menu, QPushButton* button)
{
    // The menu opens at the button's bottom-left corner, mapped to screen coordinates.
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

bool TEventFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Focus-in is only observed; it falls through to the base filter.
    if (event->type() == QEvent::FocusIn) {
        if (watched == LB_Event)
            m_editor->enterTournamentName();
        else if (watched == LB_Gme) {
            m_editor->enterGameName();
            // A name still to be typed over is selected whole, once the click has placed the cursor.
            if (LB_Gme->text().startsWith(QStringLiteral("<-")))
                QTimer::singleShot(0, LB_Gme, &QLineEdit::selectAll);
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label12) {
            run([this] { m_editor->addTournamentButton(); });
            // Returning true consumes the click.
            return true;
        }
        if (watched == Label9) {
            run([this] { m_editor->addEventButton(); });
            if (ED_Gme->isVisible()) {
                // Signals are held while the last entry is selected and the list is opened.
                const QSignalBlocker quiet(ED_Gme);
                ED_Gme->setCurrentIndex(ED_Gme->count() - 1);
                ED_Gme->showPopup();
            }
            return true;
        }
    }
    return AreaScreen::eventFilter(watched, event);
}

void TEventFrm::closeEvent(QCloseEvent* event)
{
    // Once the editor has agreed, m_closing skips asking again. A refusal keeps the window open
    // and redraws the state.
    if (!m_closing && !m_editor->close()) {
        showState();
        event->ignore();
        return;
    }
    m_closing = true;
    AreaScreen::closeEvent(event);
}

} // namespace pinvale

#include "moc_TEventFrm.cpp"
