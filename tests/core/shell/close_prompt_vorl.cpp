// The program as it runs, with one screen open whose close raises a prompt: `asks` puts a question through the
// program's prompts, `stuck` opens a dialog that no answer and no rejection closes. Started by the shell tests to
// send it a termination signal; "pinvale: main window shown" goes to standard error once it is up.
#include "core/shell/ProgramRun.h"
#include "core/shell/TMainForm.h"
#include "core/util/Prompt.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

using namespace pinvale;

namespace {

class StuckDialog : public QDialog
{
public:
    using QDialog::QDialog;
    void reject() override {}
    void done(int) override {}
};

class ClosingScreen : public QWidget
{
public:
    ClosingScreen(bool stuck, QWidget* parent) : QWidget(parent), m_stuck(stuck) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_stuck) {
            StuckDialog dialog(this);
            dialog.exec();
        } else if (!askYesNo(this, QStringLiteral("Save the changes to the scores?"))) {
            inform(this, QStringLiteral("The changes were not saved."));
        }
        event->accept();
    }

private:
    bool m_stuck;
};

} // namespace

int main(int argc, char** argv)
{
    const bool stuck = argc > 1 && qstrcmp(argv[1], "stuck") == 0;
    ProgramRun run(argc, argv);
    if (const std::optional<int> ended = run.start())
        return *ended;
    run.mainForm().hostAreaScreen(new ClosingScreen(stuck, nullptr));
    return run.exec();
}
