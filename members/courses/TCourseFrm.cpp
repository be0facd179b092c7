/*
 * The course editor, for adding or modifying one COURSE row. It builds name, rating and slope
 * boxes, three lines of hole boxes, a total yardage box, a tee colour swatch, a green-dimensions
 * panel that can be hidden, and four commands. Every input box stores its CourseField in a dynamic
 * property, which drives the check when the box is left, the check of all boxes before saving, and
 * moving on after a key. A CourseEditSession holds the row being edited and stores it: typedRow
 * lays the boxes over the session's row, and showRow writes a row back into them. The swatch
 * colour lives in teecolor, apart from the row, and closing emits editorClosed once.
 */
#include "members/courses/TCourseFrm.h"
#include "core/util/OptionalValues.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WidgetPrompts.h"
#include "core/util/WindowsColour.h"
#include "members/courses/CourseListCommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace pinvale {
namespace {

// The name of the dynamic property holding a box's CourseField. refuseBadBoxes skips line edits
// that lack it.
const char* const kFieldProperty = "courseField";

// The hole table's columns, in design pixels.
constexpr int kHoleLeft = 100;
// Each box is drawn 42 pixels wide, leaving a 4-pixel gap. For example, hole 1 starts at x 100 and
// hole 18 at 100 + 17 × 46 = 882.
constexpr int kHoleWidth = 46;

QRect holeBox(int hole, int y)
{
    // The hole-number labels and both panels' boxes share these columns, so each number sits over
    // its boxes.
    return {kHoleLeft + (hole - 1) * kHoleWidth, y, kHoleWidth - 4, 24};
}

std::optional<int> numberOf(const QLineEdit* box)
{
    return fieldNumber(box->text());
}

} // namespace

TCourseFrm::TCourseFrm(ScreenContext& context, bool editmode, int edtid, bool fromMain, QWidget* parent)
    : AreaScreen(context, parent), editmode(editmode), edtid(edtid), fromMain(fromMain),
      m_session(context.dm(), editmode, edtid)
{
    setObjectName(QStringLiteral("CourseFrm"));
    setWindowTitle(QStringLiteral("Course Setup"));
    setFont(arial(13));

    buildHead();
    buildOptional();
    buildGreens();
    buildNotes();
    buildCommands();
    attachResizer();

    // Opening: every box enabled, the green panel hidden, the swatch white; then the row to modify or a new one.
    GreenPanel->hide();
    QString error;
    if (!m_session.open(&error)) {
        showError(this, QStringLiteral("The course could not be opened: ") + error);
        // The close is deferred to the event loop, so it runs after the constructor has returned
        // and the opener has connected editorClosed.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    const CourseRow& row = m_session.row();
    // teecolor must be set before showRow, because showRow paints the swatch from teecolor, not
    // from the row. A new row starts white.
    teecolor = toWindowsColour(editmode ? teeColourOf(row.teecolor) : QColor(Qt::white));
    showRow(row);
    NameEdit->setFocus();
}

TCourseFrm::~TCourseFrm() = default;

QLineEdit* TCourseFrm::fieldBox(QWidget* parent, const QString& name, CourseField field, const QRect& geometry)
{
    // The box's maximum length comes from fieldLength for its field.
    QLineEdit* box = makeEdit(parent, name, fieldLength(field), geometry, arial(13));
    box->setProperty(kFieldProperty, int(field));
    if (field != CourseField::Name)
        box->setAlignment(Qt::AlignCenter);
    // Leaving a box checks only that box; saving checks every box again through refuseBadBoxes.
    connect(box, &QLineEdit::editingFinished, this, [this, box] { checkLeftBox(box); });
    // The filter routes the box's key and mouse events to eventFilter, which handles moving on.
    box->installEventFilter(this);
    return box;
}

void TCourseFrm::buildHead()
{
    QLabel* heading = makeLabel(this, {}, QStringLiteral("Adding / modifying a course profile"), QRect(200, 8, 622, 32),
                                arial(22, true), Qt::AlignCenter);
    setTextColour(heading, kNavy);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("CoursePanel"));
    panel->setGeometry(10, 48, 1002, 170);
    paintPanel(panel);
    makeLabel(panel, {}, QStringLiteral("Course / Tee Box Name"), QRect(10, 12, 160, 22), arial(13));
    NameEdit = fieldBox(panel, QStringLiteral("NameEdit"), CourseField::Name, QRect(170, 10, 330, 24));
    // The name box is never centred by fieldBox; this line also centres its text vertically.
    NameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    makeLabel(panel, {}, QStringLiteral("Rating"), QRect(530, 12, 60, 22), arial(13));
    RatingEdit = fieldBox(panel, QStringLiteral("RatingEdit"), CourseField::Rating, QRect(590, 10, 60, 24));
    makeLabel(panel, {}, QStringLiteral("Slope"), QRect(680, 12, 50, 22), arial(13));
    SlopeEdit = fieldBox(panel, QStringLiteral("SlopeEdit"), CourseField::Slope, QRect(730, 10, 60, 24));
    buildHoles(panel);
}

void TCourseFrm::buildHoles(QWidget* panel)
{
    makeLabel(panel, {}, QStringLiteral("Hole"), QRect(10, 50, 80, 22), arial(13, true));
    for (int hole = 1; hole <= kHoleCount; ++hole) {
        QLabel* number = makeLabel(panel, {}, QString::number(hole), holeBox(hole, 50), arial(13, true));
        number->setAlignment(Qt::AlignCenter);
    }
    // Each entry points at one of the member box arrays, so a single loop fills Par, Handicap and
    // Yardage.
    const struct
    {
        const char* caption;
        const char* prefix;
        CourseField field;
        std::array<QLineEdit*, kHoleCount>* boxes;
        int y;
    } rows[] = {{"Par", "ParEdit", CourseField::Par, &ParEdit, 76},
                {"Handicap", "CapEdit", CourseField::Cap, &CapEdit, 104},
                {"Yardage", "YdgEdit", CourseField::Ydg, &YdgEdit, 132}};
    // Created row by row, so that the cursor moves along a row and then to the next.
    for (const auto& row : rows) {
        makeLabel(panel, {}, QString::fromLatin1(row.caption), QRect(10, row.y + 2, 88, 22), arial(13));
        for (int hole = 1; hole <= kHoleCount; ++hole)
            (*row.boxes)[hole - 1] = fieldBox(panel, QString::fromLatin1(row.prefix) + QString::number(hole), row.field,
                                              holeBox(hole, row.y));
    }
}

void TCourseFrm::buildOptional()
{
    auto* optional = new QGroupBox(QStringLiteral("Optional"), this);
    optional->setObjectName(QStringLiteral("OptionalGroup"));
    optional->setGeometry(10, 226, 420, 64);
    optional->setFont(arial(13, true));
    makeLabel(optional, {}, QStringLiteral("Total Yardage"), QRect(10, 28, 100, 22), arial(13));
    YardageEdit = fieldBox(optional, QStringLiteral("YardageEdit"), CourseField::Yardage, QRect(110, 26, 70, 24));
    makeLabel(optional, {}, QStringLiteral("Tee Box Color"), QRect(210, 28, 100, 22), arial(13));
    ColorSwatch = new QPushButton(optional);
    ColorSwatch->setObjectName(QStringLiteral("ColorSwatch"));
    ColorSwatch->setGeometry(310, 24, 90, 28);
    ColorSwatch->setToolTip(QStringLiteral("Click to change color"));
    ColorSwatch->setFlat(true);
    ColorSwatch->setAutoFillBackground(true);
    connect(ColorSwatch, &QPushButton::clicked, this, &TCourseFrm::ColorSwatchClick);
}

void TCourseFrm::buildGreens()
{
    GreenCB = new QCheckBox(QStringLiteral("Green Dimensions for Pin Placement Charts"), this);
    GreenCB->setObjectName(QStringLiteral("GreenCB"));
    GreenCB->setGeometry(450, 234, 330, 24);
    GreenCB->setFont(arial(13, true));
    // Only a click shows or hides the panel; loading a row sets the box and the panel together.
    connect(GreenCB, &QCheckBox::clicked, this, &TCourseFrm::GreenCBClick);
    setTextColour(
        makeLabel(this, {},
                  QStringLiteral("Pin placement charts are only available for \ncourses with green dimensions "
                                 "configured."),
                  QRect(470, 258, 540, 34), arial(12)),
        Qt::blue);

    GreenPanel = new QWidget(this);
    GreenPanel->setObjectName(QStringLiteral("GreenPanel"));
    GreenPanel->setGeometry(10, 298, 1002, 108);
    paintPanel(GreenPanel);
    makeLabel(GreenPanel, {}, QStringLiteral("Green Dimensions"), QRect(10, 4, 130, 20), arial(13, true));
    makeLabel(GreenPanel, {}, QStringLiteral("(optional)"), QRect(140, 4, 80, 20), arial(13));
    for (int hole = 1; hole <= kHoleCount; ++hole) {
        QLabel* number = makeLabel(GreenPanel, {}, QString::number(hole), holeBox(hole, 22), arial(12, true));
        number->setAlignment(Qt::AlignCenter);
    }
    makeLabel(GreenPanel, {}, QStringLiteral("Width"), QRect(10, 48, 88, 22), arial(13));
    makeLabel(GreenPanel, {}, QStringLiteral("Depth"), QRect(10, 78, 88, 22), arial(13));
    // All width boxes are created before the depth boxes, so the cursor crosses the width line
    // before reaching the depths.
    for (int hole = 1; hole <= kHoleCount; ++hole)
        WdEdit[hole - 1] =
            fieldBox(GreenPanel, QStringLiteral("WdEdit%1").arg(hole), CourseField::Width, holeBox(hole, 46));
    for (int hole = 1; hole <= kHoleCount; ++hole)
        DpEdit[hole - 1] =
            fieldBox(GreenPanel, QStringLiteral("DpEdit%1").arg(hole), CourseField::Depth, holeBox(hole, 76));
}

void TCourseFrm::buildNotes()
{
    setTextColour(
        makeLabel(this, {},
                  QStringLiteral("1. Course modifications may require re-calculations of handicaps from index or "
                                 "re-posts of scores. \n"
                                 "2. To accomodate special hole handicapping needs handicaps do not need to be 1-18. \n"
                                 "    (most often relating to nine hole shotgun starts where turn is from 9 to 1 and "
                                 "18 to 10). \n"
                                 "3. Yardages are not required."),
                  QRect(10, 418, 1002, 80), arial(13)),
        Qt::blue);
}

void TCourseFrm::buildCommands()
{
    const int y = 510;
    connect(withHover(makeButton(this, QStringLiteral("SveExtBut"), QStringLiteral("Save && Close"),
                                 QRect(10, y, 240, 40), arial(14))),
            &QPushButton::clicked, this, &TCourseFrm::SveExtButClick);
    connect(withHover(makeButton(this, QStringLiteral("ExtBut"), QStringLiteral("Close w/o Save"),
                                 QRect(264, y, 240, 40), arial(14))),
            &QPushButton::clicked, this, &TCourseFrm::ExtButClick);
    connect(withHover(makeButton(this, QStringLiteral("SveCseBut"), QStringLiteral("Save && Add Another Course"),
                                 QRect(518, y, 240, 40), arial(14))),
            &QPushButton::clicked, this, &TCourseFrm::SveCseButClick);
    connect(withHover(makeButton(this, QStringLiteral("SveTeeBut"), QStringLiteral("Save && Add Another Tee Box"),
                                 QRect(772, y, 240, 40), arial(14))),
            &QPushButton::clicked, this, &TCourseFrm::SveTeeButClick);
}

void TCourseFrm::checkLeftBox(QLineEdit* box)
{
    // This blocks the re-entry that refuseBox's message would cause when it takes the focus from
    // the box.
    if (m_checkingBox)
        return;
    const auto field = CourseField(box->property(kFieldProperty).toInt());
    if (const std::optional<QString> refusal = fieldRefusal(field, box->text()))
        refuseBox(box, *refusal);
}

void TCourseFrm::refuseBox(QLineEdit* box, const QString& message)
{
    // Showing the message takes the focus away, which must not check the box again.
    m_checkingBox = true;
    showError(this, message);
    box->setFocus();
    // Focus returns to the refused box with its text selected, so the next keystroke replaces it.
    box->selectAll();
    m_checkingBox = false;
}

bool TCourseFrm::refuseBadBoxes()
{
    // The first box refused stops the scan, so only one message shows per save.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const QVariant field = box->property(kFieldProperty);
        // While the panel is hidden, widths and depths are not checked, even though typedRow still
        // reads them.
        if (!field.isValid() || (GreenPanel->isHidden() && box->parentWidget() == GreenPanel))
            continue;
        if (const std::optional<QString> refusal = fieldRefusal(CourseField(field.toInt()), box->text())) {
            refuseBox(box, *refusal);
            return true;
        }
    }
    return false;
}

bool TCourseFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        // A key that m_advance reports is eaten here and never reaches the box.
        if (event->type() == QEvent::KeyPress && m_advance.dropsKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            m_advance.forget();
        if (event->type() == QEvent::KeyRelease) {
            const auto field = CourseField(box->property(kFieldProperty).toInt());
            // The move happens on key release, after the box has taken the typed character, so
            // movesOnAfterKey sees the new text.
            if (movesOnAfterKey(field, static_cast<QKeyEvent*>(event)->key(), box->text())) {
                focusNextChild();
                m_advance.moved();
            }
        }
    }
    return AreaScreen::eventFilter(watched, event);
}

CourseRow TCourseFrm::typedRow() const
{
    // The copy starts from the session's row, so the ID and the columns with no box (TEECOLOR,
    // DELETED, LR, FB) keep their values.
    CourseRow row = m_session.row();
    row.name = NameEdit->text().trimmed();
    row.rating = ratingNumber(RatingEdit->text());
    row.slope = numberOf(SlopeEdit);
    row.yardage = numberOf(YardageEdit);
    for (int i = 0; i < kHoleCount; ++i) {
        row.par[i] = numberOf(ParEdit[i]);
        row.cap[i] = numberOf(CapEdit[i]);
        row.ydg[i] = numberOf(YdgEdit[i]);
        // Widths and depths are read even while the panel is hidden.
        row.wd[i] = numberOf(WdEdit[i]);
        row.dp[i] = numberOf(DpEdit[i]);
    }
    // Unticking the box gives GREENSIZE 0 but keeps whatever widths and depths are typed.
    row.greensize = GreenCB->isChecked() ? 1 : 0;
    return row;
}

void TCourseFrm::showRow(const CourseRow& row)
{
    NameEdit->setText(row.name);
    RatingEdit->setText(ratingText(row.rating));
    SlopeEdit->setText(numberText(row.slope));
    YardageEdit->setText(numberText(row.yardage));
    for (int i = 0; i < kHoleCount; ++i) {
        ParEdit[i]->setText(numberText(row.par[i]));
        CapEdit[i]->setText(numberText(row.cap[i]));
        YdgEdit[i]->setText(numberText(row.ydg[i]));
        WdEdit[i]->setText(numberText(row.wd[i]));
        DpEdit[i]->setText(numberText(row.dp[i]));
    }
    GreenCB->setChecked(row.hasGreenSizes());
    GreenPanel->setVisible(row.hasGreenSizes());
    // The swatch shows the teecolor member, so callers must update teecolor before calling this,
    // as the constructor and runSave do.
    showSwatch(teeColourOf(teecolor));
}

void TCourseFrm::showSwatch(const QColor& colour)
{
    QPalette colours = ColorSwatch->palette();
    colours.setColor(QPalette::Button, colour);
    colours.setColor(QPalette::Window, colour);
    ColorSwatch->setPalette(colours);
    // The colour is set both in the palette and in a style sheet, as "#rrggbb" from QColor::name.
    ColorSwatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

void TCourseFrm::ColorSwatchClick()
{
    QColorDialog dialog(teeColourOf(teecolor), this);
    // When the dialog is cancelled, both teecolor and the swatch stay as they were.
    if (execModal(dialog) != QDialog::Accepted)
        return;
    teecolor = toWindowsColour(dialog.selectedColor());
    showSwatch(dialog.selectedColor());
}

void TCourseFrm::GreenCBClick(bool checked)
{
    // Hiding the panel keeps the typed values; only the checkbox decides GREENSIZE.
    GreenPanel->setVisible(checked);
    if (checked)
        DpEdit[0]->setFocus();
}

void TCourseFrm::runSave(CourseEditSession::SaveCommand command)
{
    // Box checks run before the session's save check, so a refused box stops the save without any
    // session question.
    if (refuseBadBoxes())
        return;
    if (!m_session.save(command, typedRow(), teecolor, this)) {
        // Even after a failed save the session may hold a different row; teecolor is refreshed
        // first, so showRow paints the right swatch.
        if (m_session.rowReplaced()) {
            teecolor = toWindowsColour(teeColourOf(m_session.row().teecolor));
            showRow(m_session.row());
        }
        return;
    }
    if (command == CourseEditSession::SaveCommand::SaveAndClose) {
        close();
        return;
    }
    // After an "Add Another" save, the boxes show the next row the session now holds, and typing
    // starts at the name.
    showRow(m_session.row());
    NameEdit->setFocus();
}

void TCourseFrm::SveExtButClick()
{
    runSave(CourseEditSession::SaveCommand::SaveAndClose);
}

void TCourseFrm::SveCseButClick()
{
    runSave(CourseEditSession::SaveCommand::AnotherCourse);
}

void TCourseFrm::SveTeeButClick()
{
    runSave(CourseEditSession::SaveCommand::AnotherTeeBox);
}

void TCourseFrm::ExtButClick()
{
    close();
}

void TCourseFrm::closeEvent(QCloseEvent* event)
{
    // Anything typed but not saved is dropped; rows already saved are committed.
    event->accept();
    // std::exchange sets m_closed and returns its old value, so editorClosed is emitted only on
    // the first close, whichever way the screen closes.
    if (!std::exchange(m_closed, true))
        emit editorClosed(courseAfterEditor(edtid, m_session.lastStoredId()));
}

} // namespace pinvale

#include "moc_TCourseFrm.cpp"
