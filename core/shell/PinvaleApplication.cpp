#include "core/shell/PinvaleApplication.h"

#include "core/util/WidgetPrompts.h"

#include <QMessageBox>

#include <exception>

namespace pinvale {

PinvaleApplication::PinvaleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the window system would add it to every caption that does not end with it, after the
    // tournament the main window's caption names.
    setApplicationName(QStringLiteral("Pinvale"));
    setApplicationVersion(QStringLiteral(PINVALE_VERSION));
    installWidgetPrompts();
}

void showGeneralError(const QString& text)
{
    showPlainBox(QMessageBox::Critical, QApplication::activeWindow(), QStringLiteral("Pinvale"), text);
}

bool PinvaleApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showGeneralError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showGeneralError(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

} // namespace pinvale

#include "moc_PinvaleApplication.cpp"
