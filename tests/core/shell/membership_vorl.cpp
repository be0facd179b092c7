// The program as it runs, taken by the user's hands to the membership screen once its window is up: "Membership",
// then an e-mail address the screen will not take typed over the first member's, not saved. Started by the shell
// tests to send it a termination signal there; "pinvale: membership edited" goes to standard error once the typing
// is in, "pinvale: membership not reached: " and the step that failed otherwise.
#include "app/ProgramScreens.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/TMainForm.h"
#include "members/membership/TPlayerRev.h"
#include "tests/support/UserActions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace pinvale;

namespace {

void tell(const QString& line)
{
    std::fprintf(stderr, "pinvale: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

TPlayerRev* membershipScreen(QWidget* mainWindow)
{
    for (int look = 0; look < 100; ++look) {
        for (TPlayerRev* screen : mainWindow->findChildren<TPlayerRev*>())
            if (screen->isVisible())
                return screen;
        test::settle();
    }
    return nullptr;
}

// The user's steps; the first that cannot be taken is named.
QString typeAnUnacceptableAddress(QWidget* mainWindow, const QString& typed)
{
    if (!test::clickOn(mainWindow->findChild<QPushButton*>(QStringLiteral("But2"))))
        return QStringLiteral("\"Membership\"");
    TPlayerRev* screen = membershipScreen(mainWindow);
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
    const QString typed = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("q");
    ProgramRun run(argc, argv);
    registerProgramScreens();
    if (const std::optional<int> ended = run.start())
        return *ended;
    const ProgramForms forms(run.mainWindow());
    QTimer::singleShot(300, run.mainWindow(), [&run, typed] {
        const QString failed = typeAnUnacceptableAddress(run.mainWindow(), typed);
        tell(failed.isEmpty() ? QStringLiteral("membership edited") : QStringLiteral("membership not reached: ") + failed);
    });
    return run.exec();
}
