/*
 * Builds and drives the screen that sets a format and a points scheme for each hole of a round,
 * keeping the choices in a formats::PerHoleSession and mirroring them into per-hole combo boxes.
 * The constructor builds the controls, then FormShow creates the session from the current
 * tournament, loads it and fills the boxes. With no tournament the screen stays disabled and
 * m_session stays null, which each handler checks. A user's format pick goes through formatChosen,
 * which updates the session, asks the copy dialog how many holes to set and copies the format
 * down. Back closes the session and reports the outcome to the tournament before the window
 * closes.
 */
#include "setup/formats/THFrmFrm.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "setup/formats/THLittleFrm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace pinvale {

using formats::kHoles;

namespace {
// Height of each hole's group box; with the 62-pixel step in buildControls this leaves 4 pixels
// between boxes.
constexpr int kHoleBoxHeight = 58;
} // namespace

THFrmFrm::THFrmFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("HFrmFrm"));
    setWindowTitle(QStringLiteral("Per Hole Custom Formatting"));
    buildControls();
    attachResizer();
    // Runs after buildControls because it fills and enables the combo boxes and groups created
    // there.
    FormShow();
}

THFrmFrm::~THFrmFrm() = default;

void THFrmFrm::buildControls()
{
    auto* back = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Back"), {10, 10, 90, 32}, arial(14));
    installHover(back);
    connect(back, &QPushButton::clicked, this, &THFrmFrm::BitBtn1Click);
    ClrBut = makeButton(this, QStringLiteral("ClrBut"), QStringLiteral("Clear"), {110, 10, 90, 32}, arial(14));
    installHover(ClrBut);
    connect(ClrBut, &QPushButton::clicked, this, &THFrmFrm::ClrButClick);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QString(), {210, 8, 802, 30}, arial(18, true), Qt::AlignCenter);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("18 Hole Round"), {210, 40, 802, 24},
                       arial(14, true), Qt::AlignCenter);
    Q_H0 = makeCheckBox(this, QStringLiteral("Q_H0"), QString(), {900, 44, 20, 20});
    QL_H0 = makeLabel(this, QStringLiteral("QL_H0"), QStringLiteral("quota"), {922, 44, 60, 20}, arial(12));
    Q_H0->hide();
    QL_H0->hide();

    FrontNine = makeGroup(this, QStringLiteral("FrontNine"), QStringLiteral("Front Nine"), {8, 70, 500, 584},
                          arial(14, true));
    BackNine = makeGroup(this, QStringLiteral("BackNine"), QStringLiteral("Back Nine"), {514, 70, 500, 584},
                         arial(14, true));
    // Holes 1 to 9 go into FrontNine and the rest into BackNine; (h - 1) % 9 restarts the vertical
    // position in each group, so hole 10 sits at y 22 like hole 1, and hole 18 at 22 + 8 * 62 =
    // 518.
    for (int h = 1; h <= kHoles; ++h) {
        QGroupBox* nine = h <= 9 ? FrontNine : BackNine;
        HoleControls& hole = m_holes[static_cast<std::size_t>(h - 1)];
        hole.box = makeGroup(nine, QStringLiteral("GB_H%1").arg(h), QStringLiteral("Hole %1").arg(h),
                             {8, 22 + ((h - 1) % 9) * 62, 484, kHoleBoxHeight}, arial(12, true));
        // The format box starts empty; FormShow fills its items from the session.
        hole.format = placeControl(new QComboBox(hole.box), QStringLiteral("F_H%1").arg(h), {8, 24, 236, 26},
                                   arial(12));
        hole.format->setMaxVisibleItems(30);
        hole.pointsLabel = makeLabel(hole.box, QStringLiteral("PL_H%1").arg(h), QStringLiteral("db,bg,pr,br,eg,de"),
                                     {252, 4, 224, 18}, arial(11));
        hole.points = placeControl(new QComboBox(hole.box), QStringLiteral("P_H%1").arg(h), {252, 24, 224, 26},
                                   arial(12));
        hole.points->addItems(pointsSchemes());
        // activated is emitted only for a user's pick, not for setCurrentIndex, so the updates
        // made in showHole do not come back here; h is captured by value, so each lambda knows its
        // own hole.
        connect(hole.format, &QComboBox::activated, this, [this, h](int index) { formatChosen(h, index); });
        connect(hole.points, &QComboBox::activated, this, [this, h](int index) {
            // m_session is null when no tournament was open at FormShow.
            if (m_session)
                m_session->choosePoints(h, index);
        });
    }
    // One copy dialog, parented to this screen, is reused for every format pick.
    m_copyDialog = new THLittleFrm(this);
}

void THFrmFrm::FormShow()
{
    CurrentTournament* tournament = context().currentTournament();
    if (!tournament) {
        Label1->setText(QStringLiteral("No tournament is open."));
        FrontNine->setEnabled(false);
        BackNine->setEnabled(false);
        ClrBut->setEnabled(false);
        return;
    }
    // A fresh session is built on each FormShow, replacing any earlier one.
    m_session = std::make_unique<formats::PerHoleSession>(context().dm(), tournament->fields());
    QString error;
    // A failed load only shows the error; the screen still opens with whatever the session holds.
    if (!m_session->load(&error)) {
        context().showError(QStringLiteral("The hole formats of round %1 could not be read: ")
                                .arg(m_session->key().round) +
                            error);
    }
    Label2->setText(m_session->title());
    Label1->setText(m_session->roundLabel());
    const QStringList items = m_session->formatItems();
    for (HoleControls& hole : m_holes) {
        // Blocks the box's signals while its items are cleared and refilled.
        const QSignalBlocker blocker(hole.format);
        hole.format->clear();
        hole.format->addItems(items);
    }
    // A nine is enabled only when the session's plan plays it and the session is not read-only.
    FrontNine->setEnabled(m_session->plan().front && !m_session->readOnly());
    BackNine->setEnabled(m_session->plan().back && !m_session->readOnly());
    ClrBut->setEnabled(!m_session->readOnly());
    showHoles();
    // Copying is switched on only after the boxes are filled, so formatChosen does not open the
    // copy dialog before then.
    m_copyOn = true;
}

void THFrmFrm::showHole(int h)
{
    HoleControls& hole = m_holes[static_cast<std::size_t>(h - 1)];
    const formats::HoleChoice& choice = m_session->hole(h);
    // Blocks both boxes so setting their indexes emits nothing.
    const QSignalBlocker formatBlocker(hole.format);
    const QSignalBlocker pointsBlocker(hole.points);
    hole.format->setCurrentIndex(choice.formatIndex);
    hole.points->setVisible(choice.pointsShown);
    hole.pointsLabel->setVisible(choice.pointsShown);
    // A hidden points box is given index -1, leaving it with no selection.
    hole.points->setCurrentIndex(choice.pointsShown ? choice.pointsIndex : -1);
}

void THFrmFrm::showHoles()
{
    for (int h = 1; h <= kHoles; ++h)
        showHole(h);
}

void THFrmFrm::formatChosen(int h, int index)
{
    if (!m_session)
        return;
    m_session->chooseFormat(h, index);
    showHole(h);
    // m_copyOn is false while the copy dialog runs, so a format pick arriving during its modal
    // loop only sets its own hole and opens no second dialog.
    if (!m_copyOn)
        return;
    m_copyOn = false;
    // The number entered (1 unless changed) goes through copyCount with the hole and the session's
    // plan before copyDown uses it.
    const int copies = formats::copyCount(h, m_copyDialog->askHoles(), m_session->plan());
    m_session->copyDown(h, copies);
    // Every hole is redrawn because copyDown can change several of them.
    showHoles();
    m_copyOn = true;
}

void THFrmFrm::ClrButClick()
{
    if (!m_session)
        return;
    m_session->clear();
    showHoles();
}

void THFrmFrm::BitBtn1Click()
{
    // After the screen has closed once, a further Back does nothing.
    if (m_closed)
        return;
    if (m_session) {
        QString error;
        using Result = formats::PerHoleSession::CloseResult;
        // Failed returns without closing so the user can try again; Invalid informs and still
        // closes; Stored and Unchanged close silently.
        switch (m_session->close(&error)) {
        case Result::Failed:
            context().showError(QStringLiteral("The hole formats of round %1 could not be saved: ")
                                    .arg(m_session->key().round) +
                                error);
            return;
        case Result::Invalid:
            context().inform(QStringLiteral("Invalid Formats. Cannot Save"));
            break;
        case Result::Stored:
        case Result::Unchanged:
            break;
        }
        // The tournament is told formatStored() for every outcome except Failed.
        if (CurrentTournament* tournament = context().currentTournament())
            tournament->perHoleFormatClosed(m_session->formatStored());
    }
    m_closed = true;
    close();
}

} // namespace pinvale

#include "moc_THFrmFrm.cpp"
