/*
 * Builds and runs one skins page, either for individual play or for an event chosen from a combo
 * box. The constructor places fixed-position controls for six rounds and four course groups, and
 * each control writes through settings() into the session's individual or team settings row.
 * showSettings copies that row back into the controls with m_showing set, so the toggled signals
 * raised by its own setChecked calls write nothing back. setupPage decides which rounds, span-tees
 * and flight controls are visible, fills the controls and ends in calculate. calculate posts the
 * row, asks the session for the result and redraws the tree and the winnings grid.
 */
#include "scoring/results/SkinsPage.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/Money.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/results/SkinsJunkSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace pinvale::results {
namespace {

QLineEdit* purseEdit(QWidget* parent, const QString& name, const QRect& at)
{
    // Purse boxes are right-aligned; their values are checked only when editing finishes.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(at);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

SkinsPage::SkinsPage(ScreenContext& context, SkinsJunkSession& session, Kind kind, QWidget* parent)
    : QWidget(parent), m_context(context), m_session(session), m_kind(kind)
{
    const bool individual = kind == Kind::Individual;
    setObjectName(individual ? QStringLiteral("IndividualSkinsPage") : QStringLiteral("EventSkinsPage"));
    const QFont small = arial(12);
    if (individual) {
        // Gross and net boxes exist only on the individual page; on an event page m_gross and
        // m_net stay null, which is why showSettings touches them only for the individual kind.
        m_gross = makeCheckBox(this, QStringLiteral("CBG"), QStringLiteral("Gross"), {8, 6, 80, 22}, small);
        m_net = makeCheckBox(this, QStringLiteral("cbn"), QStringLiteral("Net"), {90, 6, 90, 22}, small);
        // settings() returns null while showSettings is running or while the row is not ready, so
        // toggles at those times change nothing.
        connect(m_gross, &QCheckBox::toggled, this, [this](bool on) { if (settings()) settings()->gross = on; });
        connect(m_net, &QCheckBox::toggled, this, [this](bool on) { if (settings()) settings()->net = on; });
        makeLabel(this, {}, QStringLiteral("Purse"), {190, 4, 60, 14}, arial(11, true));
        makeLabel(this, {}, QStringLiteral("Gross |  Net"), {190, 16, 100, 14}, arial(11, true));
    } else {
        makeLabel(this, {}, QStringLiteral("Event:"), {8, 6, 50, 22}, small);
        m_event = new QComboBox(this);
        m_event->setObjectName(QStringLiteral("TMSkinEventCB"));
        m_event->setGeometry(60, 4, 230, 24);
        // Combo items follow setup().games order, so the index sent by gameChosen is a position in
        // that list.
        for (const CatalogueGame& game : session.setup().games)
            m_event->addItem(game.name);
        // activated fires only on a user's choice, not on setCurrentIndex, so showGame and
        // setupPage do not loop back into chooseGame.
        connect(m_event, &QComboBox::activated, this, [this](int index) { emit gameChosen(index); });
    }

    // Round panel r sits at y = 34 + 62r; the sixth (r = 5) covers 344 to 404, just above the span
    // row at 410.
    for (int r = 0; r < 6; ++r) {
        auto* panel = new QWidget(this);
        panel->setGeometry(4, 34 + r * 62, 356, 60);
        m_roundPanels[std::size_t(r)] = panel;
        const QString caption = !individual && r == 0 ? QStringLiteral("Round 1 Purse:")
                                                      : QStringLiteral("Round %1----------------").arg(r + 1);
        // The object name joins a prefix and the round number: "CB3" on the individual page, "TB3"
        // on the event page, for round 3.
        auto* box = makeCheckBox(panel, QStringLiteral("%1%2").arg(individual ? "CB" : "TB").arg(r + 1), caption,
                                 {4, 2, 180, 22}, small);
        m_rounds[std::size_t(r)] = box;
        connect(box, &QCheckBox::toggled, this, [this, r](bool on) { if (settings()) settings()->rounds[std::size_t(r)] = on; });
        auto* gross = purseEdit(panel, QStringLiteral("%1%2").arg(individual ? "GPR" : "TPR").arg(r + 1), {188, 2, 60, 22});
        m_grossPurse[std::size_t(r)] = gross;
        connect(gross, &QLineEdit::editingFinished, this, [this, gross, r] {
            if (settings())
                purseEdited(gross, &settings()->grossPurse[std::size_t(r)], QStringLiteral("Round %1 purse").arg(r + 1));
        });
        // Net purses exist only on the individual page; on an event page m_netPurse stays null,
        // and showSettings checks for that.
        if (individual) {
            auto* net = purseEdit(panel, QStringLiteral("NPR%1").arg(r + 1), {252, 2, 60, 22});
            m_netPurse[std::size_t(r)] = net;
            connect(net, &QLineEdit::editingFinished, this, [this, net, r] {
                if (settings())
                    purseEdited(net, &settings()->netPurse[std::size_t(r)], QStringLiteral("Round %1 net purse").arg(r + 1));
            });
        }
        auto* groups = new QWidget(panel);
        groups->setGeometry(0, 28, 356, 28);
        m_groupPurses[std::size_t(r)] = groups;
        // Four group columns sit 88 px apart (k = 3 starts at x = 264). The individual page fits a
        // 30 px gross and a 30 px net box in each column; the event page has one 60 px gross box.
        for (int k = 0; k < 4; ++k) {
            const int x = k * 88;
            m_groupLabels[std::size_t(k)][std::size_t(r)] =
                makeLabel(groups, {}, QStringLiteral("C%1:").arg(k + 1), {x + 2, 2, 22, 22}, arial(11));
            auto* g = purseEdit(groups, QStringLiteral("%1%2R%3").arg(individual ? "CG" : "TC").arg(k + 1).arg(r + 1),
                                {x + 24, 2, individual ? 30 : 60, 22});
            m_groupGross[std::size_t(k)][std::size_t(r)] = g;
            connect(g, &QLineEdit::editingFinished, this, [this, g, k, r] {
                if (settings())
                    purseEdited(g, &settings()->groupGrossPurse[std::size_t(k)][std::size_t(r)],
                                QStringLiteral("C%1 purse of round %2").arg(k + 1).arg(r + 1));
            });
            if (individual) {
                auto* n = purseEdit(groups, QStringLiteral("CN%1R%2").arg(k + 1).arg(r + 1), {x + 56, 2, 30, 22});
                m_groupNet[std::size_t(k)][std::size_t(r)] = n;
                connect(n, &QLineEdit::editingFinished, this, [this, n, k, r] {
                    if (settings())
                        purseEdited(n, &settings()->groupNetPurse[std::size_t(k)][std::size_t(r)],
                                    QStringLiteral("C%1 net purse of round %2").arg(k + 1).arg(r + 1));
                });
            }
        }
    }

    m_span = makeCheckBox(this, individual ? QStringLiteral("skin_spanCB") : QStringLiteral("T_skin_spanCB"),
                          QStringLiteral("Span Tees"), {8, 410, 100, 22}, small);
    m_flights = makeCheckBox(this, individual ? QStringLiteral("FlgtSkn") : QStringLiteral("T_Flgtskn"),
                             QStringLiteral("Within Flights"), {112, 410, 120, 22}, small);
    // clicked rather than toggled: the setChecked calls in setupPage do not run these handlers, so
    // tickSpanTees and flightsClicked call spanClicked themselves.
    connect(m_span, &QCheckBox::clicked, this, &SkinsPage::spanClicked);
    connect(m_flights, &QCheckBox::clicked, this, &SkinsPage::flightsClicked);
    m_groupPanel = new QWidget(this);
    m_groupPanel->setGeometry(4, 436, 356, 50);
    for (int k = 0; k < 4; ++k) {
        // The four group boxes form two rows of two: k = 3 lands at x = 174, y = 24.
        auto* box = makeCheckBox(m_groupPanel, QStringLiteral("%1%2").arg(individual ? "CheckBox" : "CheckBox1").arg(k + 1),
                                 QStringLiteral("Course/Tee %1").arg(k + 1), {4 + (k % 2) * 170, (k / 2) * 24, 166, 22},
                                 small);
        m_groups[std::size_t(k)] = box;
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) { if (settings()) settings()->groups[std::size_t(k)] = on; });
    }
    auto* report = makeButton(this, individual ? QStringLiteral("SkinReportBtn") : QStringLiteral("TmSkinReportBtn"),
                              QStringLiteral("Report"), {8, 494, 100, 30});
    report->setEnabled(false);
    auto* calc = makeButton(this, individual ? QStringLiteral("calcbut") : QStringLiteral("TmCalcBut"),
                            QStringLiteral("&Calculate"), {116, 494, 110, 30});
    connect(calc, &QPushButton::clicked, this, &SkinsPage::calculate);
    if (individual) {
        m_junkGross = makeCheckBox(this, QStringLiteral("SJB1"), QStringLiteral("Include Junk in Grs Skin Purse"),
                                   {8, 534, 260, 22}, small);
        m_junkNet = makeCheckBox(this, QStringLiteral("SJB2"), QStringLiteral("Include Junk in Net Skin Purse"),
                                 {8, 556, 260, 22}, small);
        // Ignored until the junk row is ready. junkPurseAfterClick gives the new purse choice, and
        // showSettings then sets both boxes from it, so the two boxes cannot both stay ticked
        // unless that purse says so.
        const auto junkClicked = [this](JunkPurse box, bool ticked) {
            if (!m_session.junkReady())
                return;
            m_session.junk().purse = junkPurseAfterClick(m_session.junk().purse, box, ticked);
            showSettings();
            if (m_context.switches().ResultsReady)
                calculate(); // one recalculation per click
        };
        connect(m_junkGross, &QCheckBox::clicked, this, [junkClicked](bool on) { junkClicked(JunkPurse::GrossSkins, on); });
        connect(m_junkNet, &QCheckBox::clicked, this, [junkClicked](bool on) { junkClicked(JunkPurse::NetSkins, on); });
    }

    // The label showing a row's problem is left out of the disabling in showSettings, so its text
    // stays readable.
    m_disabled = makeLabel(this, QStringLiteral("MissingRow"), {}, {370, 4, 320, 40}, arial(11, true));
    m_disabled->setWordWrap(true);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(individual ? QStringLiteral("TVSk") : QStringLiteral("TVTeamsk"));
    m_tree->setGeometry(370, 48, 320, 340);
    m_tree->setHeaderHidden(true);
    m_tree->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    // Collapsing is undone at once, keeping the tree fully expanded.
    connect(m_tree, &QTreeWidget::itemCollapsed, m_tree, [this] { m_tree->expandAll(); });
    m_winnings = new QTableWidget(0, 3, this);
    m_winnings->setObjectName(individual ? QStringLiteral("SGS") : QStringLiteral("SGT"));
    m_winnings->setGeometry(370, 394, 320, 180);
    m_winnings->setHorizontalHeaderLabels({QStringLiteral("NAME"), QStringLiteral("$$$$"), QString()});
    m_winnings->verticalHeader()->hide();
    m_winnings->verticalHeader()->setDefaultSectionSize(18);
    m_winnings->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_winnings->setColumnWidth(1, 80);
    m_winnings->setColumnHidden(2, true); // the player id, kept with the row
    m_winnings->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Every control handler writes through this pointer, so returning null here is what stops writes
// while the controls are being filled or when the row for this kind is not ready.
SkinsSettings* SkinsPage::settings() const
{
    if (m_showing)
        return nullptr;
    if (m_kind == Kind::Individual)
        return m_session.individualReady() ? &m_session.individual() : nullptr;
    return m_session.teamReady() ? &m_session.team() : nullptr;
}

bool SkinsPage::spanTees() const
{
    return m_span->isChecked();
}

void SkinsPage::purseEdited(QLineEdit* edit, int* value, const QString& field)
{
    // An invalid entry is reported and the box is reset to the stored value. A valid one is stored
    // and written back in the form QString::number gives it.
    const auto purse = purseFromText(edit->text());
    if (!purse) {
        m_context.showError(QStringLiteral("%1: enter whole units from 0 to 9,000,000.").arg(field));
        edit->setText(QString::number(*value));
        return;
    }
    *value = *purse;
    edit->setText(QString::number(*purse));
}

void SkinsPage::showSettings()
{
    m_showing = true;
    const bool individual = m_kind == Kind::Individual;
    const bool ready = individual ? m_session.individualReady() : m_session.teamReady();
    // Only direct children are switched; controls inside the round and group panels follow their
    // panel's enabled state. The event combo stays enabled so another game can still be chosen.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_disabled && child != m_event)
            child->setEnabled(ready);
    // When the row is not ready, its problem is shown and the controls keep whatever they showed
    // before.
    if (!ready) {
        m_disabled->setText(individual ? m_session.individualProblem() : m_session.teamProblem());
        m_showing = false;
        return;
    }
    m_disabled->clear();
    SkinsSettings& s = individual ? m_session.individual() : m_session.team();
    if (individual) {
        m_gross->setChecked(s.gross);
        m_net->setChecked(s.net);
        m_net->setText(m_session.setup().halfNet ? QStringLiteral("50% Net") : QStringLiteral("Net"));
        // The junk purse boxes appear only when the individual junk menu is on and the junk row is
        // ready.
        const bool junk = m_session.menus().individualJunk && m_session.junkReady();
        m_junkGross->setVisible(junk);
        m_junkNet->setVisible(junk);
        if (junk) {
            m_junkGross->setChecked(m_session.junk().purse == JunkPurse::GrossSkins);
            m_junkNet->setChecked(m_session.junk().purse == JunkPurse::NetSkins);
        }
    }
    for (std::size_t r = 0; r < 6; ++r) {
        m_rounds[r]->setChecked(s.rounds[r]);
        m_grossPurse[r]->setText(QString::number(s.grossPurse[r]));
        if (m_netPurse[r])
            m_netPurse[r]->setText(QString::number(s.netPurse[r]));
        for (std::size_t k = 0; k < 4; ++k) {
            m_groupGross[k][r]->setText(QString::number(s.groupGrossPurse[k][r]));
            if (m_groupNet[k][r])
                m_groupNet[k][r]->setText(QString::number(s.groupNetPurse[k][r]));
        }
    }
    for (std::size_t k = 0; k < 4; ++k)
        m_groups[k]->setChecked(s.groups[k]);
    m_flights->setChecked(s.withinFlights);
    m_showing = false;
}

void SkinsPage::setupPage()
{
    const SkinsJunkSetup& setup = m_session.setup();
    // By default rounds 1 to setup.rounds are shown. For an event game they run from its start
    // round to start + rounds - 1, capped at setup.rounds: start 2, 3 rounds and 3 in the setup
    // gives rounds 2 and 3.
    int first = 1, last = setup.rounds;
    if (m_kind == Kind::Event) {
        if (const CatalogueGame* game = m_session.game()) {
            first = game->startRound;
            last = std::min(setup.rounds, game->startRound + game->rounds - 1);
            m_event->setCurrentIndex(m_session.gameIndex());
        }
    }
    // Only six panels exist, so rounds past six are never shown.
    for (int r = 1; r <= 6; ++r)
        m_roundPanels[std::size_t(r - 1)]->setVisible(r >= first && r <= last);
    m_flights->setVisible(setup.flights >= 2);
    m_span->setVisible(setup.multipleCourses);
    bool span = setup.options.spanTees;
    if (const CurrentTournament* tournament = m_context.currentTournament())
        span = tournament->fields().skinsSpanTees; // the editor's box as it stands now
    // With a single course "Span Tees" is hidden and always ticked.
    m_span->setChecked(span || !setup.multipleCourses);
    showSettings();
    // Done after showSettings, while settings() is no longer blocked. With fewer than two flights
    // the row's within-flights flag is cleared while its box stays hidden.
    if (setup.flights < 2 && settings())
        settings()->withinFlights = false;
    showGroupPanels();
    // Every preparation ends in a fresh calculation.
    calculate();
}

void SkinsPage::showGroupPanels()
{
    // The number of course groups depends on "Span Tees". Group purses appear only for two or more
    // groups. At least two group boxes are always shown: 1 group shows boxes 1 and 2, and 3 groups
    // show three.
    const int groups = m_session.courseGroups(spanTees());
    m_groupPanel->setVisible(groups > 1);
    for (std::size_t r = 0; r < 6; ++r) {
        m_groupPurses[r]->setVisible(groups > 1);
        for (std::size_t k = 0; k < 4; ++k) {
            // A group's label goes with its purses: no "C3:" without a third group.
            const bool shown = int(k) < groups;
            m_groupLabels[k][r]->setVisible(shown);
            m_groupGross[k][r]->setVisible(shown);
            if (m_groupNet[k][r])
                m_groupNet[k][r]->setVisible(shown);
        }
    }
    for (std::size_t k = 0; k < 4; ++k)
        m_groups[k]->setVisible(int(k) < std::max(groups, 2));
}

void SkinsPage::tickSpanTees()
{
    // Already ticked: nothing is done, and the tournament is not written again.
    if (m_span->isChecked())
        return;
    m_span->setChecked(true);
    spanClicked(true);
}

void SkinsPage::spanClicked(bool ticked)
{
    // The tournament's span setting is stored only once results are ready and a tournament is
    // open.
    if (m_context.switches().ResultsReady)
        if (CurrentTournament* tournament = m_context.currentTournament())
            tournament->setSkinsSpanTees(ticked);
    // Unticking "Span Tees" also clears "Within Flights", both the box and the row.
    if (!ticked) {
        m_flights->setChecked(false);
        if (settings())
            settings()->withinFlights = false;
    }
    showGroupPanels();
}

void SkinsPage::flightsClicked(bool ticked)
{
    if (settings())
        settings()->withinFlights = ticked;
    // With several courses, ticking "Within Flights" also ticks "Span Tees" and runs its handler.
    // With one course, "Span Tees" is already ticked.
    if (!m_session.setup().multipleCourses)
        return;
    if (ticked && !m_span->isChecked()) {
        m_span->setChecked(true);
        spanClicked(true);
    }
}

void SkinsPage::showGame(int index)
{
    // The individual page has no combo (m_event is null).
    if (m_kind != Kind::Event)
        return;
    m_event->setCurrentIndex(index);
}

void SkinsPage::calculate()
{
    const bool individual = m_kind == Kind::Individual;
    // A row that is not ready gives a silent return; showSettings already shows its problem.
    if (!(individual ? m_session.individualReady() : m_session.teamReady()))
        return;
    QString error;
    // A failed post is reported, but the calculation still runs.
    if (!m_session.post(&error))
        m_context.showError(QStringLiteral("The skins settings could not be saved: ") + error);
    // The session returns a message only on failure; the old tree and grid are then left as they
    // were.
    const auto failed = individual ? m_session.calculateIndividual(spanTees()) : m_session.calculateTeam(spanTees());
    if (failed) {
        m_context.showError(*failed);
        return;
    }
    const SkinsResult& result = individual ? m_session.individualResult() : m_session.teamResult();
    // Mixed teams bring a warning, but the result is still shown.
    if (result.mixedTeams) {
        m_context.showError(mixedTeamsMessage());
    }
    showResult(result);
}

void SkinsPage::showResult(const SkinsResult& result)
{
    m_tree->clear();
    for (const SkinHeader& header : result.tree) {
        auto* top = new QTreeWidgetItem(m_tree, {header.text});
        for (const SkinNode& skin : header.skins)
            new QTreeWidgetItem(top, {skin.text});
    }
    m_tree->expandAll();
    // The grid is rebuilt from scratch. Names are indented by three spaces, and each row's player
    // id goes into the hidden third column.
    m_winnings->setRowCount(0);
    for (const SkinWinning& w : result.winnings) {
        const int row = m_winnings->rowCount();
        m_winnings->insertRow(row);
        m_winnings->setItem(row, 0, new QTableWidgetItem(QStringLiteral("   ") + w.name));
        auto* amount = new QTableWidgetItem(CentsToStr(w.cents));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_winnings->setItem(row, 1, amount);
        m_winnings->setItem(row, 2, new QTableWidgetItem(QString::number(w.id)));
    }
}

} // namespace pinvale::results

#include "moc_SkinsPage.cpp"
