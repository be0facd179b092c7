#pragma once

#include <QApplication>

namespace pinvale {

// The application object. Its event dispatch is the program's general error handler: an exception that escapes a
// handler is shown in a message box instead of ending the program, and the window that raised it stays usable.
class PinvaleApplication : public QApplication
{
    Q_OBJECT
public:
    PinvaleApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error the way the general error handler does.
void showGeneralError(const QString& text);

} // namespace pinvale
