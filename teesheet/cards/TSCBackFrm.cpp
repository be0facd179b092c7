/*
 * Edits the text printed on a card back in a rich text box. Beside it are a ruler for the current
 * paragraph's indents, a toolbar for font, style, alignment and bullets, a picture of the back's
 * title, logo and club names, and a status bar for caret, modified state and hints. The
 * constructor builds the controls, reads the stored text through m_store, then loads any start
 * file. Cursor and format signals drive refreshToolbar, which sets the controls from the text with
 * FUpdating set, so their own handlers do not write formats back. Closing saves through m_store,
 * and the editor stays open when that save fails.
 */
#include "teesheet/cards/TSCBackFrm.h"

#include "core/database/RowUpdate.h"

#include "core/report/ReportBranding.h"
#include "core/shell/ScreenContext.h"
#include "core/database/SettingsRow.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/StoredRowQuestion.h"
#include "setup/tournament/EventRepository.h"
#include "teesheet/cards/CardBackText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <algorithm>

namespace pinvale::teesheet {

// The ruler over the text: three markers (first-line indent, left indent, right indent) dragged with the mouse.
class CardBackRuler : public QWidget
{
public:
    // None means no marker is being dragged; position() maps the other three onto the fields of
    // m_markers.
    enum Marker { First, Left, Right, None };

    explicit CardBackRuler(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Ruler")); }

    // Called on mouse release after a drag, with the three indents converted to points; a press
    // that misses every marker never calls it.
    std::function<void(int first, int left, int right)> released;

    // Replaces the marker positions, in ruler pixels, and repaints; it does not call released.
    void show(const RulerMarkers& markers)
    {
        m_markers = markers;
        update();
    }
    const RulerMarkers& markers() const { return m_markers; }
    int firstIndent = 0; // of the current paragraph, points

protected:
    // Ticks every 48 pixels from x 6 along the bottom edge. The first-line marker hangs from the
    // top and the left and right markers rise from the bottom. Each triangle is 8 pixels wide with
    // its tip 4 in, so a marker's stored x is its left edge.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        for (int x = 6; x < width(); x += 48)
            p.drawLine(x, height() - 4, x, height() - 1);
        p.setBrush(Qt::black);
        // Triangles are at most 8 pixels tall, less when the ruler is shorter.
        const int h = std::min(8, height());
        const auto marker = [&](double x, bool top) {
            const QPointF tip(x + 4, top ? h : height() - h);
            const double edge = top ? 0 : height();
            p.drawPolygon(QPolygonF{QPointF(x, edge), QPointF(x + 8, edge), tip});
        };
        marker(m_markers.first, true);
        marker(m_markers.left, false);
        marker(m_markers.right, false);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const double x = event->position().x();
        // Only a press in the upper half can pick the first-line marker; in either half the left
        // marker is tried before the right, so where they overlap the left one wins.
        const bool top = event->position().y() < height() / 2.0;
        // A marker is hit from 2 pixels before its left edge to 2 past its 8-pixel width: a marker
        // at 40 catches x from 38 to 50.
        const auto near = [&](double left) { return x >= left - 2 && x <= left + 10; };
        FDragging = top && near(m_markers.first) ? First
                    : near(m_markers.left)       ? Left
                    : near(m_markers.right)      ? Right
                                                 : None;
        if (FDragging != None)
            FDragOfs = x - position(FDragging);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (FDragging == None)
            return;
        // Clamped so the whole 8-pixel triangle stays on the ruler.
        position(FDragging) = std::clamp(event->position().x() - FDragOfs, 0.0, double(width() - 8));
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (FDragging == None)
            return;
        // All three indents go out even when only one moved; the left conversion also takes the
        // first-line result, the right one the ruler's width.
        const int first = firstIndentPoints(m_markers.first, kMarkerHalf);
        const int left = leftIndentPoints(m_markers.left, kMarkerHalf, first);
        const int right = rightIndentPoints(width(), m_markers.right, kMarkerHalf);
        // Cleared before the callback, which reaches applyIndents and refreshToolbar and replaces
        // m_markers through show.
        FDragging = None;
        if (released)
            released(first, left, right);
    }

private:
    // Returns a reference so mouseMoveEvent can move the dragged marker in place; None falls to
    // the right marker, but both callers return early on None.
    double& position(Marker m) { return m == First ? m_markers.first : m == Left ? m_markers.left : m_markers.right; }

    RulerMarkers m_markers;
    Marker FDragging = None;
    double FDragOfs = 0;
};

namespace {

// The hint doubles as the tooltip that buildStatusBar uses to pick the controls whose hints go to
// the status bar. Buttons are checkable unless told otherwise, as the edit buttons are.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QString& hint,
                        bool checkable = true)
{
    auto* button = placeControl(new QToolButton(parent), name, at);
    button->setText(text);
    button->setCheckable(checkable);
    button->setToolTip(hint);
    return button;
}

QString applicationTitle()
{
    return QApplication::applicationName();
}

} // namespace

TSCBackFrm::TSCBackFrm(ScreenContext& context, const CardBackStart& start, QWidget* parent)
    : AreaScreen(context, parent), m_start(start), m_store(context.dm())
{
    setObjectName(QStringLiteral("TSCBackFrm"));
    setAcceptDrops(true);
    // The card type decides the text panel's place; the editor, ruler and fit warning are laid out
    // from it.
    const QRect panel = cardBackTextPanel(start.key.cardType);
    // The editor sits 4 pixels right of the panel the card type gives.
    m_text = placeControl(new QTextEdit(this), QStringLiteral("CardText"), panel.translated(4, 0));
    // Drops go to the screen, whose dropEvent accepts them without touching the text.
    m_text->setAcceptDrops(false);
    QFont typing(QStringLiteral("DejaVu Sans"));
    // The typing font is at least 8 points, larger when the application font is.
    typing.setPointSizeF(std::max(8.0, QApplication::font().pointSizeF()));
    m_text->document()->setDefaultFont(typing);
    m_ruler = new CardBackRuler(this);
    // The ruler fills the gap from y 54 to just above the panel, and is at least 9 pixels tall
    // even when the panel starts higher.
    m_ruler->setGeometry(4, 54, panel.width(), std::max(9, panel.top() - 55));
    // How much of the text the printed back holds, under the text as the user types.
    m_fit = makeLabel(this, QStringLiteral("FitWarning"), {}, {4, panel.bottom() + 6, panel.width(), 56}, arial(11, true));
    m_fit->setWordWrap(true);
    QPalette warning = m_fit->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    m_fit->setPalette(warning);
    // buildStatusBar comes last because it hooks the hint filter onto each child that already has
    // a tooltip.
    buildButtonBar();
    buildToolbar();
    buildPicture();
    buildStatusBar();

    QString error;
    // A failed read shows the error and still opens the editor.
    const auto text = m_store.open(start.key, &error);
    if (!text)
        context.showError(QStringLiteral("The card back could not be read:\n") + error);
    m_text->setHtml(cardBackHtml(text.value_or(QString())));
    // The loaded text counts as unchanged, and m_store is given the text exactly as the editor
    // shows it.
    m_text->document()->setModified(false);
    m_store.shown(m_text->toHtml());
    setWindowTitle(editorCaption(QString(), applicationTitle()));

    // Moving the caret changes the format and paragraph under it, so both the toolbar and the
    // caret panel follow.
    connect(m_text, &QTextEdit::cursorPositionChanged, this, [this] {
        refreshToolbar();
        refreshCaret();
    });
    connect(m_text, &QTextEdit::currentCharFormatChanged, this, [this] { refreshToolbar(); });
    // The fit warning is rechecked on every edit.
    connect(m_text->document(), &QTextDocument::contentsChanged, this, &TSCBackFrm::refreshFit);
    connect(m_text->document(), &QTextDocument::modificationChanged, this,
            [this](bool changed) { m_modified->setText(changed ? QStringLiteral("Modified") : QString()); });
    // A finished ruler drag sets the current paragraph's indents.
    m_ruler->released = [this](int first, int left, int right) { applyIndents(first, left, right); };
    new QShortcut(QKeySequence(QStringLiteral("Ctrl+N")), this, [this] { newText(); });
    new QShortcut(QKeySequence(QStringLiteral("Alt+X")), this, [this] { close(); });

    // A start file, when one loads, replaces the stored text and is also marked unchanged.
    loadStartFile(start.startFile);
    refreshFit();
    refreshToolbar();
    refreshCaret();
    attachResizer();
    m_text->setFocus();
}

TSCBackFrm::~TSCBackFrm() = default;

void TSCBackFrm::buildButtonBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ButtonBar"));
    bar->setGeometry(0, 0, designSize().width(), 26);
    paintPanel(bar);
    // Back only closes the screen; closeEvent does the saving.
    auto* back = makeButton(bar, QStringLiteral("BackBtn"), QStringLiteral("Back"), {4, 1, 80, 24}, arial(14, true));
    back->setToolTip(QStringLiteral("Save the card back and return"));
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    auto* fresh = makeButton(bar, QStringLiteral("NewBtn"), QStringLiteral("New"), {90, 1, 60, 24});
    fresh->setToolTip(QStringLiteral("Start an empty card back"));
    connect(fresh, &QPushButton::clicked, this, &TSCBackFrm::newText);
    const std::array<std::pair<const char*, const char*>, 4> edits{
        {{"Undo", "Undo the last change"}, {"Cut", "Cut the selection"}, {"Copy", "Copy the selection"},
         {"Paste", "Paste from the clipboard"}}};
    // Buttons sit 56 pixels apart from x 160; each slot picks its action by index into edits: 0
    // undo, 1 cut, 2 copy, anything else paste.
    for (std::size_t k = 0; k < edits.size(); ++k) {
        auto* button = toolButton(bar, QString::fromLatin1(edits[k].first) + QStringLiteral("Btn"),
                                  QString::fromLatin1(edits[k].first), {160 + int(k) * 56, 1, 52, 24},
                                  QString::fromLatin1(edits[k].second), false);
        connect(button, &QToolButton::clicked, m_text, [this, k] {
            switch (k) {
            case 0: m_text->undo(); break;
            case 1: m_text->cut(); break;
            case 2: m_text->copy(); break;
            default: m_text->paste(); break;
            }
        });
    }
}

void TSCBackFrm::buildToolbar()
{
    m_fontName = placeControl(new QComboBox(this), QStringLiteral("FontName"), {4, 28, 180, 24});
    // Installed font families, sorted ignoring case.
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_fontName->addItems(families);
    m_fontName->setToolTip(QStringLiteral("Font name"));
    // Each toolbar handler does nothing while FUpdating is set, so refreshToolbar can set the
    // controls from the text without applying formats back.
    connect(m_fontName, &QComboBox::activated, this, [this] {
        if (!FUpdating)
            applyFormat([this](QTextCharFormat& f) { f.setFontFamilies({m_fontName->currentText()}); });
    });
    // Sizes 8 to 99 points in steps of 1; refreshToolbar clamps to the same range.
    m_fontSize = makeSpinBox(this, QStringLiteral("FontSize"), 8, 99, 1, {188, 28, 50, 24});
    m_fontSize->setToolTip(QStringLiteral("Font size"));
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (!FUpdating)
            applyFormat([size](QTextCharFormat& f) { f.setFontPointSize(size); });
    });
    m_bold = toolButton(this, QStringLiteral("BoldBtn"), QStringLiteral("B"), {244, 28, 26, 24}, QStringLiteral("Bold"));
    m_italic = toolButton(this, QStringLiteral("ItalicBtn"), QStringLiteral("I"), {272, 28, 26, 24}, QStringLiteral("Italic"));
    m_underline = toolButton(this, QStringLiteral("UnderlineBtn"), QStringLiteral("U"), {300, 28, 26, 24},
                             QStringLiteral("Underline"));
    connect(m_bold, &QToolButton::toggled, this, [this](bool on) {
        if (!FUpdating)
            applyFormat([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    });
    connect(m_italic, &QToolButton::toggled, this, [this](bool on) {
        if (!FUpdating)
            applyFormat([on](QTextCharFormat& f) { f.setFontItalic(on); });
    });
    connect(m_underline, &QToolButton::toggled, this, [this](bool on) {
        if (!FUpdating)
            applyFormat([on](QTextCharFormat& f) { f.setFontUnderline(on); });
    });
    m_alignLeft = toolButton(this, QStringLiteral("AlignLeftBtn"), QStringLiteral("Left"), {334, 28, 40, 24},
                             QStringLiteral("Align Left"));
    m_center = toolButton(this, QStringLiteral("CenterBtn"), QStringLiteral("Center"), {376, 28, 50, 24},
                          QStringLiteral("Center"));
    m_alignRight = toolButton(this, QStringLiteral("AlignRightBtn"), QStringLiteral("Right"), {428, 28, 44, 24},
                              QStringLiteral("Align Right"));
    // The alignment buttons are checkable but act on click; setAlignment then refreshes which one
    // is checked from the paragraph, so clicking the checked button leaves it checked.
    const std::array<std::pair<QToolButton*, Qt::Alignment>, 3> aligns{
        {{m_alignLeft, Qt::AlignLeft}, {m_center, Qt::AlignHCenter}, {m_alignRight, Qt::AlignRight}}};
    for (const auto& [button, alignment] : aligns)
        connect(button, &QToolButton::clicked, this, [this, alignment = alignment] {
            if (!FUpdating)
                setAlignment(alignment);
        });
    m_bullets = toolButton(this, QStringLiteral("BulletsBtn"), QStringLiteral("Bullets"), {478, 28, 56, 24},
                           QStringLiteral("Bullets"));
    connect(m_bullets, &QToolButton::toggled, this, [this](bool on) {
        if (!FUpdating)
            toggleBullets(on);
    });
}

void TSCBackFrm::buildPicture()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("BackDivider"));
    bar->setFrameShape(QFrame::VLine);
    bar->setLineWidth(3);
    bar->setGeometry(430, 60, 6, 400);
    auto* title = makeLabel(this, QStringLiteral("TitleLabel"), m_start.title, {450, 64, 560, 30}, arial(22, true, true));
    title->setAlignment(Qt::AlignCenter);
    auto* round = makeLabel(this, QStringLiteral("RoundLabel"), m_start.roundLabel, {450, 96, 560, 24}, arial(16, true));
    round->setAlignment(Qt::AlignCenter);
    // Opened from maintenance the back is the template's, so no title or round shows; otherwise
    // the round shows only when m_start.roundShown.
    title->setVisible(!m_start.fromMaintenance);
    round->setVisible(!m_start.fromMaintenance && m_start.roundShown);

    QString error;
    // Club names and logo come from the settings' sponsor_id.
    const report::FacilityLines facility = report::readFacilityLines(context().dm(), context().settings().sponsor_id, &error);
    auto* logo = makeLabel(this, QStringLiteral("Logo"), {}, {565, 126, 331, 269});
    logo->setAlignment(Qt::AlignCenter);
    const QImage picture = report::logoPicture(facility.clubLogo);
    // With no logo picture the label stays empty; a picture is scaled to fit 331 by 269 keeping
    // its proportions.
    if (!picture.isNull())
        logo->setPixmap(QPixmap::fromImage(picture.scaled(331, 269, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Two club name lines, 28 pixels apart from y 400.
    for (int k = 0; k < 2; ++k) {
        auto* name = makeLabel(this, QStringLiteral("ClubName%1").arg(k + 1), k == 0 ? facility.clubName1 : facility.clubName2,
                               {450, 400 + k * 28, 560, 26}, arial(18, true));
        name->setAlignment(Qt::AlignCenter);
    }
}

void TSCBackFrm::buildStatusBar()
{
    m_status = placeControl(new QStatusBar(this), QStringLiteral("StatusBar"), {0, 634, designSize().width(), 26});
    m_status->setSizeGripEnabled(false);
    m_caret = new QLabel(m_status);
    m_caret->setObjectName(QStringLiteral("CaretPanel"));
    m_caret->setMinimumWidth(200);
    m_modified = new QLabel(m_status);
    m_modified->setObjectName(QStringLiteral("ModifiedPanel"));
    m_modified->setMinimumWidth(100);
    m_status->addWidget(m_caret);
    m_status->addWidget(m_modified);
    // Only children existing at this point that have a tooltip get the hint filter; controls added
    // later do not.
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->toolTip().isEmpty())
            control->installEventFilter(this);
}

bool TSCBackFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The hints of the controls show in the status bar while the mouse is over them.
    if (auto* control = qobject_cast<QWidget*>(watched)) {
        if (event->type() == QEvent::Enter)
            m_status->showMessage(control->toolTip());
        else if (event->type() == QEvent::Leave)
            m_status->clearMessage();
    }
    // Passes every event on; the filter never swallows one.
    return AreaScreen::eventFilter(watched, event);
}

// The label hides whenever cardBackFitWarning returns nothing.
void TSCBackFrm::refreshFit()
{
    const QString warning = cardBackFitWarning(m_text->toHtml());
    m_fit->setText(warning);
    m_fit->setVisible(!warning.isEmpty());
}

void TSCBackFrm::refreshCaret()
{
    const QTextCursor cursor = m_text->textCursor();
    // Line and column count from 1; a block is a paragraph, so a wrapped paragraph counts as one
    // line.
    m_caret->setText(caretText(cursor.blockNumber() + 1, cursor.positionInBlock() + 1));
}

void TSCBackFrm::refreshToolbar()
{
    // FUpdating guards the toolbar handlers for the whole refresh: setValue and setChecked emit
    // signals that would otherwise apply formats back to the text.
    FUpdating = true;
    const QTextCharFormat format = m_text->currentCharFormat();
    // Properties the text leaves unset are the document's default typing font's.
    const QFont font = format.font().resolve(m_text->document()->defaultFont());
    const int found = m_fontName->findText(font.family());
    // A family not in the list leaves the combo box where it was.
    if (found >= 0)
        m_fontName->setCurrentIndex(found);
    // A font with no point size, such as a pixel-sized one, shows as 10; the size is clamped to
    // the spin box range, so 6 shows as 8.
    m_fontSize->setValue(std::clamp(int(font.pointSizeF() > 0 ? font.pointSizeF() : 10), 8, 99));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    const QTextBlockFormat block = m_text->textCursor().blockFormat();
    const Qt::Alignment alignment = block.alignment() & Qt::AlignHorizontal_Mask;
    // Left is checked for left, leading or no alignment, so a paragraph never aligned shows as
    // left; justified text checks none.
    m_alignLeft->setChecked(alignment == Qt::AlignLeft || alignment == Qt::AlignLeading || alignment == 0);
    m_center->setChecked(alignment == Qt::AlignHCenter);
    m_alignRight->setChecked(alignment == Qt::AlignRight || alignment == Qt::AlignTrailing);
    m_bullets->setChecked(m_text->textCursor().currentList() != nullptr);
    // Undoes applyIndents: left margin plus text indent gives the first-line indent, the negated
    // text indent the left. If applyIndents set first 10 and left 20, the margin holds 30 units
    // and the indent -20, giving back 10 and 20.
    const int first = int(std::lround((block.leftMargin() + block.textIndent()) / kRulerAdjust));
    const int left = int(std::lround(-block.textIndent() / kRulerAdjust));
    const int right = int(std::lround(block.rightMargin() / kRulerAdjust));
    m_ruler->show(rulerMarkers(first, left, right, m_ruler->width()));
    FUpdating = false;
}

void TSCBackFrm::applyFormat(const std::function<void(QTextCharFormat&)>& change)
{
    // Holds only the one property the control sets, so merging keeps the text's other properties;
    // focus returns to the text so typing goes on.
    QTextCharFormat format;
    change(format);
    m_text->mergeCurrentCharFormat(format);
    m_text->setFocus();
}

void TSCBackFrm::setAlignment(Qt::Alignment alignment)
{
    // Refreshes at once so the three buttons show the one alignment now set.
    m_text->setAlignment(alignment);
    refreshToolbar();
}

void TSCBackFrm::toggleBullets(bool on)
{
    // On makes the caret's paragraph a disc list. Off takes only the caret's block out of its list
    // and zeroes its indent so it returns to the margin; off outside a list does nothing.
    QTextCursor cursor = m_text->textCursor();
    if (on) {
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList* list = cursor.currentList()) {
        list->remove(cursor.block());
        QTextBlockFormat block = cursor.blockFormat();
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
}

void TSCBackFrm::applyIndents(int first, int left, int right)
{
    // The ruler counts in points; the document's margins are pixels at 96 per inch.
    QTextCursor cursor = m_text->textCursor();
    // E.g. first 10, left 20, right 5 give a left margin of 30, a text indent of -20 and a right
    // margin of 5, each times kRulerAdjust: the first line starts 10 in, the rest 30.
    QTextBlockFormat block = cursor.blockFormat();
    block.setLeftMargin((first + left) * kRulerAdjust);
    block.setTextIndent(-left * kRulerAdjust);
    block.setRightMargin(right * kRulerAdjust);
    cursor.setBlockFormat(block);
    refreshToolbar();
}

void TSCBackFrm::newText()
{
    // The name of the loaded file is forgotten, but the key is not, so closing later saves this
    // empty text under the same key.
    m_text->clear();
    m_text->document()->setModified(false);
    m_modified->clear();
    FFileName.clear();
    setWindowTitle(editorCaption(QString(), applicationTitle()));
    refreshCaret();
}

void TSCBackFrm::loadStartFile(const QString& path)
{
    // Refuse tells the user its message, Load reads the file, and any other action leaves the text
    // alone.
    const StartFile action = startFileAction(path);
    if (action.action == StartFile::Action::Refuse) {
        context().inform(action.message);
        return;
    }
    if (action.action != StartFile::Action::Load)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context().inform(QStringLiteral("%1 could not be read: the card back keeps its text.").arg(path));
        return;
    }
    // At most kStartFileLimit bytes are read; the file becomes the editor's unchanged text and its
    // name goes in the caption.
    m_text->setHtml(startFileHtml(file.read(kStartFileLimit)));
    m_text->document()->setModified(false);
    m_modified->clear();
    FFileName = path;
    setWindowTitle(editorCaption(QFileInfo(path).fileName(), applicationTitle()));
}

void TSCBackFrm::closeEvent(QCloseEvent* event)
{
    QString error;
    // Each close tries to save the shown text under the start key; only a successful save lets the
    // window close and schedules its deletion.
    if (!m_store.save(m_start.key, m_text->toHtml(), &error)) {
        // When m_store reports a change made elsewhere the user is asked about showing the stored
        // back; a text returned by settleChangedElsewhere replaces the typing as unchanged, and
        // m_store is given it as shown.
        if (m_store.changedElsewhere()) {
            const QString name = QStringLiteral("%1, card type %2")
                                     .arg(m_start.fromMaintenance ? QStringLiteral("the default back") : m_start.title)
                                     .arg(m_start.key.cardType);
            // The editor stays open with the stored back or the typing; closing again saves what it shows.
            if (const auto stored = m_store.settleChangedElsewhere(
                    askShowStored(context().window(), error, QStringLiteral("card back"), name))) {
                m_text->setHtml(cardBackHtml(*stored));
                m_text->document()->setModified(false);
                m_store.shown(m_text->toHtml());
            }
        } else {
            context().showError(QStringLiteral("The card back could not be saved:\n") + error);
        }
        // Any failed save keeps the editor open.
        event->ignore();
        return;
    }
    event->accept();
    // Deleted here because openCardBackEditor turns off delete-on-close.
    deleteLater();
}

void TSCBackFrm::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted, so dropped files land on the screen and not in the text, which
    // refuses drops.
    event->acceptProposedAction();
}

void TSCBackFrm::dropEvent(QDropEvent* event)
{
    // Files dropped on the editor are taken and left alone.
    event->acceptProposedAction();
}

void openCardBackEditor(ScreenContext& context, const CardBackStart& start, QWidget* host)
{
    // With no host the main window is the parent.
    auto* screen = new TSCBackFrm(context, start, host ? host : context.window());
    // A context with onHostScreen takes the screen and shows it itself; otherwise the screen
    // covers its parent and is raised on top.
    if (context.onHostScreen) {
        context.onHostScreen(screen);
        return;
    }
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    if (screen->parentWidget())
        screen->setGeometry(screen->parentWidget()->rect());
    screen->show();
    screen->raise();
}

void registerCardBackEditor()
{
    // The maintenance screen edits the template tournament's back of the given card type; the
    // program's first argument, if given, is the start file, else the path is empty.
    registerTournamentScreen(TournamentScreen::CardBackEditor, [](ScreenContext& context, int cardType) {
        CardBackStart start;
        start.key = {templateTournament(), cardType};
        start.fromMaintenance = true;
        start.startFile = QApplication::arguments().value(1);
        openCardBackEditor(context, start, nullptr);
    });
}

} // namespace pinvale::teesheet

#include "moc_TSCBackFrm.cpp"
