// The program as it runs, taken by the user's hands to the membership screen once its window is up: "Membership",
// then an e-mail address the screen will not take typed over the first member's, not saved. Started by the shell
// tests to send it a termination signal there; "pinvale: membership edited" goes to standard error once the typing
// is in, "pinvale: membership not reached: " and the step that failed otherwise.
#include "core/shell/TMainForm.h"
#include "members/membership/TPlayerRev.h"
#include "tests/core/shell/DriverSteps.h"
#include "tests/support/UserActions.h"

#include <QLineEdit>
#include <QPushButton>

using namespace pinvale;

namespace {

// The user's steps; the first that cannot be taken is named.
QString typeAnUnacceptableAddress(QWidget* mainWindow, const QString& typed)
{
    if (!test::clickOn(mainWindow->findChild<QPushButton*>(QStringLiteral("But2"))))
        return QStringLiteral("\"Membership\"");
    TPlayerRev* screen = test::openScreen<TPlayerRev>(mainWindow);
    if (!screen)
        return QStringLiteral("the membership screen");
    auto* email = screen->findChild<QLineEdit*>(QStringLiteral("EmailEdit"));
    if (!test::replaceText(email, typed))
        return QStringLiteral("the e-mail box");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    return test::runDriver(argc, argv,
                           {.done = QStringLiteral("membership edited"),
                            .notReached = QStringLiteral("membership not reached"),
                            .steps = typeAnUnacceptableAddress,
                            .argumentDefault = QStringLiteral("q")});
}
