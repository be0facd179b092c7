/*
 * A dialog that sets the options for the round-robin pairings report and previews it. Ticking a
 * report type or "Specific Team" runs follow, which shows or hides the round panel and works out
 * from the schedule tree's selected node whether a team can be chosen, remembering its group and
 * team. choice turns the controls into a RoundRobinReportChoice, and printReport builds
 * TRoundRobinReport from it and previews it. The schedule tree is only read, never changed.
 */
#include "teesheet/roundrobin/TRRPrintFrm.h"

#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "teesheet/roundrobin/RoundRobinTab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace pinvale::teesheet {
namespace {

// The chosen node as it describes itself.
std::optional<ScheduleSelection> selectionOf(const QTreeWidget* tree)
{
    // With no tree or no selected node there is no selection; a node without a kind role counts as
    // Other.
    const QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    if (!item)
        return std::nullopt;
    const QVariant kind = item->data(0, ScheduleNodeRole);
    if (!kind.isValid())
        return ScheduleSelection{};
    return ScheduleSelection{.kind = ScheduleNodeKind(kind.toInt()),
                             .group = item->data(0, ScheduleGroupRole).toInt(),
                             .team = item->data(0, ScheduleTeamRole).toInt()};
}

} // namespace

TRRPrintFrm::TRRPrintFrm(ScreenContext& context, Source source, const QTreeWidget* scheduleTree,
                         const QString& buttonCaption, QWidget* parent)
    : QDialog(parent), m_context(context), m_source(std::move(source)), m_scheduleTree(scheduleTree)
{
    setObjectName(QStringLiteral("RRPrintFrm"));
    setWindowTitle(QStringLiteral("Round Robin Reports"));
    setFixedSize(420, 330);
    setFont(arial(12));
    auto* type = new QGroupBox(QStringLiteral("Report type"), this);
    type->setGeometry(10, 8, 190, 80);
    m_byRound = new QRadioButton(QStringLiteral("By Round"), type);
    m_byRound->setObjectName(QStringLiteral("ByRoundRB"));
    m_byRound->setGeometry(10, 24, 160, 22);
    m_byRound->setChecked(true);
    m_byTeam = new QRadioButton(QStringLiteral("By Team"), type);
    m_byTeam->setObjectName(QStringLiteral("ByTeamRB"));
    m_byTeam->setGeometry(10, 50, 160, 22);

    const TRoundRobinObject* rr = m_source.rr;
    makeLabel(this, {}, QStringLiteral("Group (0 = all)"), {214, 14, 120, 22});
    // With no schedule the group and round spins both range only over 0..0.
    m_group = makeSpinBox(this, QStringLiteral("GroupSpin"), 0, rr ? rr->FGroups : 0, 1, {340, 14, 60, 22});
    m_roundPanel = new QWidget(this);
    m_roundPanel->setObjectName(QStringLiteral("RoundPanel"));
    m_roundPanel->setGeometry(210, 44, 200, 30);
    makeLabel(m_roundPanel, {}, QStringLiteral("Round (0 = all)"), {4, 4, 120, 22});
    m_round = makeSpinBox(m_roundPanel, QStringLiteral("RoundSpin"), 0, rr ? rr->roundCount() : 0, 1, {130, 4, 60, 22});
    m_specificTeam = makeCheckBox(this, QStringLiteral("SpecificTeamCB"), QStringLiteral("Specific Team "),
                                  {10, 100, 400, 24});
    auto* print = makeButton(this, QStringLiteral("PrintBtn"), buttonCaption, {10, 134, 140, 32});
    auto* closeButton = makeButton(this, QStringLiteral("CloseBtn"), QStringLiteral("Close"), {160, 134, 100, 32});
    makeLabel(this, QStringLiteral("Note"),
              QStringLiteral("A team must be highlighted in the round-robin pairing grid to activate \"Specific Team\". "
                             "The report then holds just that team's matches per round. To hide the shotgun hole "
                             "assignments, tick \"Custom Hole assignments\" on the Set Up tab."),
              {10, 176, 400, 140}, arial(10))
        ->setWordWrap(true);
    // Radio buttons in one group box exclude each other, so toggled on "By Round" also fires when
    // "By Team" is picked.
    connect(m_byRound, &QRadioButton::toggled, this, &TRRPrintFrm::follow);
    connect(m_specificTeam, &QCheckBox::toggled, this, &TRRPrintFrm::follow);
    connect(print, &QPushButton::clicked, this, &TRRPrintFrm::printReport);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        // The specific-team tick is cleared before the dialog closes.
        m_specificTeam->setChecked(false);
        reject();
    });
    // Runs once here so the first state matches the default "By Round" and the current selection.
    follow();
}

void TRRPrintFrm::follow()
{
    const bool byTeam = m_byTeam->isChecked();
    m_roundPanel->setVisible(!byTeam);
    const SpecificTeamState state = specificTeamState(byTeam, selectionOf(m_scheduleTree), m_source.rr);
    // Signals are blocked so that unchecking the box here does not run follow again through
    // toggled.
    const QSignalBlocker blocker(m_specificTeam);
    m_specificTeam->setText(state.caption);
    m_specificTeam->setEnabled(state.enabled);
    if (!state.enabled) {
        m_specificTeam->setChecked(false);
        return;
    }
    // The team is remembered even while the box is unticked, so ticking it later can use it.
    group = state.group;
    team = state.team;
    if (m_specificTeam->isChecked())
        m_group->setValue(group);
}

RoundRobinReportChoice TRRPrintFrm::choice() const
{
    RoundRobinReportChoice choice{.byTeam = m_byTeam->isChecked(), .group = m_group->value(), .round = m_round->value()};
    // A specific team overrides the group spin with the remembered group; the round spin's value
    // is passed on even while its panel is hidden.
    if (m_specificTeam->isEnabled() && m_specificTeam->isChecked()) {
        choice.group = group;
        choice.team = team;
    }
    return choice;
}

void TRRPrintFrm::printReport()
{
    // Without a schedule there is nothing to print.
    if (!m_source.rr)
        return;
    TRoundRobinReport pairings(*m_source.rr, choice(), m_source.groupNames, m_source.date, m_source.title);
    report::ReportEnvironment environment = m_context.reportEnvironment(m_source.useSponsor);
    // The preview is parented to the dialog, and the report folder is remembered after it closes.
    environment.parent = this;
    report::ReportServices(environment).preview(pairings.report(), QStringLiteral("Round Robin Pairings"));
    m_context.rememberReportFolder(environment);
}

} // namespace pinvale::teesheet

#include "moc_TRRPrintFrm.cpp"
