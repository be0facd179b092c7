/*
 * Runs the pin placement screen for one course row. The constructor loads the row through
 * CourseRepository, builds the eighteen hole boxes, the date, header and tournament settings and
 * the commands, then fills each hole from the stored lr and fb values. Preview and Print each take
 * a snapshot of the widgets through sheetData(), wrap it in a TQRPinFrm and hand its report to
 * ReportServices. Closing the screen stores the positions once through storePins(), which emits
 * pinsStored() only when the store succeeds. The builders must run before the filling loop,
 * because that loop writes into F, W, L, R, DateEdit and HeaderEdit.
 */
#include "members/courses/TPinFrm.h"

#include "core/report/ReportServices.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <utility>

namespace pinvale {

TPinFrm::TPinFrm(ScreenContext& context, int courseId, QWidget* parent)
    : AreaScreen(context, parent), m_courses(context.dm())
{
    setObjectName(QStringLiteral("PinFrm"));
    setWindowTitle(QStringLiteral("Pin Placement"));
    setFont(arial(13));

    QString error;
    // When the load fails, m_course keeps its default-constructed values and the error is shown,
    // but the screen is still built, so the title carries that default name.
    if (const std::optional<CourseRow> row = m_courses.load(courseId, &error))
        m_course = *row;
    else
        showError(this, QStringLiteral("The course could not be read: ") + error);

    QLabel* title = makeLabel(this, {}, QStringLiteral("Pin Placement - ") + m_course.name, QRect(120, 8, 782, 32),
                              arial(20, true), Qt::AlignCenter);
    setTextColour(title, kNavy);
    // These builders must come before the loop below, which dereferences the widgets they create.
    buildHoles();
    buildSettings();
    buildCommands();
    attachResizer();

    // Opening: each hole's stored position (empty ones at 10 from the front, 10 from the left), today, the club.
    for (int i = 0; i < kHoleCount; ++i) {
        // pinFromStored splits the two stored numbers into the front paces, the side paces and the
        // side, which is the same triple that storePins encodes back with storedLR.
        const PinPlacement pin = pinFromStored(m_course.lr[i], m_course.fb[i]);
        F[i]->setValue(pin.front);
        W[i]->setValue(pin.paces);
        (pin.right ? R[i] : L[i])->setChecked(true);
    }
    DateEdit->setDate(QDate::currentDate());
    if (const std::optional<FacilityRow> club = loadClub(context.dm()))
        HeaderEdit->setText(club->name1 + QStringLiteral(" ") + club->name2);
}

void TPinFrm::buildHoles()
{
    // Six greens a line, three lines.
    for (int i = 0; i < kHoleCount; ++i) {
        const int hole = i + 1;
        auto* box = new QGroupBox(QStringLiteral("#%1").arg(hole), this);
        box->setObjectName(QStringLiteral("Hole%1").arg(hole));
        // Column i % 6 and row i / 6, for example hole 8 (i = 7) lands at x = 10 + 168 = 178 and y
        // = 48 + 142 = 190; the third row ends at 48 + 284 + 136 = 468, above the settings row.
        box->setGeometry(10 + (i % 6) * 168, 48 + (i / 6) * 142, 160, 136);
        box->setFont(arial(14, true));
        paintPanel(box);
        makeLabel(box, {}, QStringLiteral("Paces off"), QRect(8, 24, 70, 18), arial(12));
        makeLabel(box, {}, QStringLiteral("Front"), QRect(8, 46, 60, 22), arial(12));
        // F holds the front paces and W the side paces, in the order that sheetData and storePins
        // read them.
        F[i] = makeSpinBox(box, QStringLiteral("F%1").arg(hole), 2, 99, 1, QRect(80, 44, 66, 26), arial(13));
        W[i] = makeSpinBox(box, QStringLiteral("W%1").arg(hole), 2, 99, 1, QRect(80, 78, 66, 26), arial(13));
        // L and R have the same group box as parent, so Qt's auto-exclusive radio buttons allow
        // one side per hole; only R is read back, and an unchecked R means left.
        L[i] = new QRadioButton(QStringLiteral("Left"), box);
        L[i]->setObjectName(QStringLiteral("L%1").arg(hole));
        L[i]->setGeometry(8, 106, 64, 22);
        L[i]->setFont(arial(12));
        R[i] = new QRadioButton(QStringLiteral("Right"), box);
        R[i]->setObjectName(QStringLiteral("R%1").arg(hole));
        R[i]->setGeometry(80, 106, 70, 22);
        R[i]->setFont(arial(12));
        makeLabel(box, {}, QStringLiteral("Side"), QRect(8, 80, 60, 22), arial(12));
    }
}

void TPinFrm::buildSettings()
{
    // Placed just below the last row of hole boxes, which ends at 468.
    const int top = 484;
    makeLabel(this, {}, QStringLiteral("Date"), QRect(10, top + 4, 60, 22), arial(13));
    DateEdit = new QDateEdit(this);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setGeometry(80, top, 140, 28);
    DateEdit->setCalendarPopup(true);
    makeLabel(this, {}, QStringLiteral("Header"), QRect(10, top + 42, 60, 22), arial(13));
    HeaderEdit = makeEdit(this, QStringLiteral("HeaderEdit"), 120, QRect(80, top + 38, 460, 28), arial(13));

    TournamentCB = new QCheckBox(QStringLiteral("Tournament"), this);
    TournamentCB->setObjectName(QStringLiteral("TournamentCB"));
    TournamentCB->setGeometry(10, top + 80, 110, 24);
    // The tournament list is filled only through this toggle, so it stays empty until the box is
    // checked.
    connect(TournamentCB, &QCheckBox::toggled, this, &TPinFrm::TournamentCBClick);
    TournamentList = new QComboBox(this);
    TournamentList->setObjectName(QStringLiteral("TournamentList"));
    TournamentList->setGeometry(120, top + 76, 420, 28);

    // GraphicalRB and TextualRB share this group box and so exclude each other; neither is checked
    // at first, and sheetData prints Graphical unless TextualRB is checked.
    auto* display = new QGroupBox(QStringLiteral("Depth/Width Display"), this);
    display->setObjectName(QStringLiteral("DisplayGroup"));
    display->setGeometry(560, top, 200, 100);
    GraphicalRB = new QRadioButton(QStringLiteral("Graphical"), display);
    GraphicalRB->setObjectName(QStringLiteral("GraphicalRB"));
    GraphicalRB->setGeometry(14, 30, 160, 24);
    TextualRB = new QRadioButton(QStringLiteral("Textual"), display);
    TextualRB->setObjectName(QStringLiteral("TextualRB"));
    TextualRB->setGeometry(14, 60, 160, 24);
}

void TPinFrm::buildCommands()
{
    connect(withHover(makeButton(this, QStringLiteral("PrevBut"), QStringLiteral("Preview"), QRect(790, 484, 220, 40),
                                 arial(14))),
            &QPushButton::clicked, this, &TPinFrm::PrevButClick);
    connect(withHover(makeButton(this, QStringLiteral("PrntBut"), QStringLiteral("Print"), QRect(790, 534, 220, 40),
                                 arial(14))),
            &QPushButton::clicked, this, &TPinFrm::PrntButClick);
    // Back only closes the screen; the storing happens in closeEvent.
    connect(withHover(makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Back"), QRect(790, 584, 220, 40),
                                 arial(14))),
            &QPushButton::clicked, this, &QWidget::close);
}

void TPinFrm::TournamentCBClick(bool checked)
{
    // Clearing on every toggle means an unchecked box leaves currentText() empty for
    // pinSheetHeader, and checking it again reloads the names.
    TournamentList->clear();
    if (!checked)
        return;
    QString error;
    TournamentList->addItems(m_courses.mainEventNames(&error));
    if (!error.isEmpty())
        showError(this, QStringLiteral("The tournaments could not be read: ") + error);
    // Selects the first tournament, or nothing when the list is empty.
    TournamentList->setCurrentIndex(TournamentList->count() > 0 ? 0 : -1);
}

PinSheetData TPinFrm::sheetData() const
{
    PinSheetData data;
    data.course = m_course;
    for (int i = 0; i < kHoleCount; ++i)
        data.pins[i] = {F[i]->value(), W[i]->value(), R[i]->isChecked()};
    data.date = DateEdit->date();
    data.header = pinSheetHeader(HeaderEdit->text(), TournamentCB->isChecked(), TournamentList->currentText());
    data.display = TextualRB->isChecked() ? DepthWidthDisplay::Textual : DepthWidthDisplay::Graphical;
    return data;
}

void TPinFrm::PrevButClick()
{
    report::ReportEnvironment environment = context().reportEnvironment(false);
    environment.parent = this;
    // The sheet is a local and is not copyable; its report callbacks capture it, so it has to live
    // until preview or print returns, which it does here.
    TQRPinFrm sheet(sheetData());
    report::ReportServices(environment).preview(sheet.report(), QStringLiteral("Pin Placement"));
    // Only preview records the report folder afterwards; printing does not.
    context().rememberReportFolder(environment);
}

void TPinFrm::PrntButClick()
{
    report::ReportEnvironment environment = context().reportEnvironment(false);
    environment.parent = this;
    TQRPinFrm sheet(sheetData());
    QString error;
    // A failed print that comes back with an empty message shows nothing.
    if (!report::ReportServices(environment).print(sheet.report(), &error) && !error.isEmpty())
        showError(this, error);
}

void TPinFrm::storePins()
{
    HoleValues lr, fb;
    for (int i = 0; i < kHoleCount; ++i) {
        fb[i] = F[i]->value();
        // fb keeps the front paces as they are, while lr packs all three values through storedLR.
        lr[i] = storedLR({F[i]->value(), W[i]->value(), R[i]->isChecked()});
    }
    QString error;
    if (!m_courses.storePins(m_course.id, lr, fb, &error)) {
        // On failure the message is shown and pinsStored() is not emitted.
        showError(this, QStringLiteral("The pin positions could not be stored: ") + error);
        return;
    }
    emit pinsStored();
}

void TPinFrm::closeEvent(QCloseEvent* event)
{
    // There is no way to leave without storing.
    if (!std::exchange(m_stored, true))
        storePins();
    // The close is always accepted, so the screen goes away even after a failed store.
    event->accept();
}

} // namespace pinvale

#include "moc_TPinFrm.cpp"
