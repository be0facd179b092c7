/*
 * Sets up an offscreen host for opening area screens in tests and inspects what those screens
 * show. Each constructor loads the settings row into `settings`, builds a screen context over the
 * database and registers a host, sized to the main window's design size, as that context's window
 * before showing it. Screens from `open` or `openArea` are given to the host as children, fill its
 * whole rectangle and are raised. `strayWindows` and `savePng` run pending events first, so they
 * see what the last action did.
 */
#include "tests/support/ScreenHarness.h"

#include "core/shell/AreaScreen.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace pinvale::test {

// Labels that wrap, span lines or may show rich text are skipped, because a single horizontal
// advance measures only plain one-line text. For example, text needing 120 pixels in a 100-pixel
// contents rectangle with margin 4 reports as "name 'text' 120/92".
QStringList cutLabels(const QWidget& root)
{
    QStringList cut;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(&root) || text.isEmpty() || label->wordWrap() || text.contains(u'\n')
            || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            continue;
        const int needs = QFontMetrics(label->font()).horizontalAdvance(text);
        const int has = label->contentsRect().width() - 2 * label->margin();
        if (needs > has)
            cut << QStringLiteral("%1 '%2' %3/%4").arg(label->objectName(), text).arg(needs).arg(has);
    }
    return cut;
}

ScreenHarness::ScreenHarness()
{
    setUp();
}

ScreenHarness::ScreenHarness(const QString& location, const Credentials& login) : m_db(location, login)
{
    setUp();
}

void ScreenHarness::setUp()
{
    QString error;
    // A settings row that fails to load marks the test failed but does not stop the set-up, so
    // screens still open with whatever `settings` then holds.
    EXPECT_TRUE(loadSettings(dm(), settings, &error)) << error.toStdString();
    m_context = std::make_unique<ScreenContext>(dm(), settings, switches);
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName(QStringLiteral("ScreenHost"));
    m_host->resize(AreaScreen::designSize());
    m_context->setWindow(m_host.get());
    m_host->show();
}

ScreenHarness::~ScreenHarness()
{
    // Screens go before the context and the database they work on.
    m_host.reset();
    // Areas a test registered must not open screens in the next test of the same process.
    clearAreas();
}

QWidget* ScreenHarness::openArea(Area area)
{
    const AreaFactory factory = areaFactory(area);
    // An area with no registered factory yields nullptr and opens nothing.
    if (!factory)
        return nullptr;
    QWidget* screen = factory(*m_context, m_host.get());
    if (screen)
        place(screen);
    return screen;
}

void ScreenHarness::place(QWidget* screen)
{
    screen->setParent(m_host.get());
    screen->setGeometry(m_host->rect());
    screen->show();
    screen->raise();
    // Events are run here so the screen's show and layout take effect before the test acts on it.
    QApplication::processEvents();
}

QStringList ScreenHarness::strayWindows() const
{
    QApplication::processEvents();
    QStringList stray;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != m_host.get() && top->isVisible())
            stray << QStringLiteral("%1 '%2' %3x%4+%5+%6")
                         .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle())
                         .arg(top->width())
                         .arg(top->height())
                         .arg(top->x())
                         .arg(top->y());
    return stray;
}

QString ScreenHarness::savePng(const QString& name) const
{
    QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("pinvale-screens"));
    // A folder that cannot be made gives an empty path, the same result as a picture that could
    // not be saved.
    if (!QDir().mkpath(folder))
        return {};
    QApplication::processEvents();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    return m_host->grab().save(file, "PNG") ? file : QString();
}

} // namespace pinvale::test
