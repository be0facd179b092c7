/*
 * Tests the prompt layer with a recording backend installed through setPromptBackend, which stands
 * in for the message boxes. The first test checks three things: unattended mode puts nothing on
 * screen and returns each question's default, a live PromptScript still answers first, and the
 * backend is used again once unattended mode is turned off. The second test checks that a script
 * records every message, and passes messages and modal dialogs to the screen only when its flags
 * ask for that. The backend and the unattended flag are global, so each test resets them before it
 * returns.
 */
#include "core/util/Prompt.h"
#include "core/util/WidgetPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Stands for the message boxes: records what would have been put on the screen.
class ScreenPrompts final : public PromptBackend
{
public:
    // Always answers yes, so a false result from askYesNo shows that the backend was not
    // consulted.
    bool askYesNo(QWidget*, const QString& text, const QString&, QuestionDefault) override
    {
        shown << text;
        return true;
    }
    void inform(QWidget*, const QString& text) override { shown << text; }
    void showError(QWidget*, const QString& text, const QString&) override { shown << text; }
    QString chooseOpenFile(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        shown << caption;
        return QStringLiteral("/chosen");
    }
    QString chooseSaveFile(QWidget*, const SaveDialogRequest& request) override
    {
        shown << request.title;
        return QStringLiteral("/chosen");
    }
    QStringList shown;
};

TEST(Prompts, UnattendedTheyShowNothingAndQuestionsTakeTheirDefault)
{
    ScreenPrompts screen;
    setPromptBackend(&screen);
    setPromptsUnattended(true);
    // Unattended, a plain question takes its default answer, which is no.
    EXPECT_FALSE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    // With QuestionDefault::QtChoice the unattended answer is yes.
    EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Print it?"), {}, QuestionDefault::QtChoice))
        << "what Enter presses in a box whose default Qt chooses";
    inform(nullptr, QStringLiteral("Done."));
    showError(nullptr, QStringLiteral("The server is gone."));
    EXPECT_TRUE(chooseOpenFile(nullptr, QStringLiteral("Open"), QString()).isEmpty());
    EXPECT_TRUE(chooseSaveFile(nullptr, {QStringLiteral("Save"), {}, {}, {}, {}}).isEmpty());
    // The joined list is printed only if the check fails, to show what leaked onto the screen.
    EXPECT_TRUE(screen.shown.isEmpty()) << screen.shown.join(u'|').toStdString();

    // A script still answers first (tests drive the close through it).
    {
        // The block ends the script's life before unattended mode is switched off below.
        PromptScript script;
        script.answers = {true};
        EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    }

    setPromptsUnattended(false);
    // Attended again, the recording backend answers yes and records the question. It is the only
    // entry, since nothing earlier reached it.
    EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    EXPECT_EQ(screen.shown, QStringList{QStringLiteral("Save the changes?")});
    // Clears the global pointer so that no later test reaches this local object after it is
    // destroyed.
    setPromptBackend(nullptr);
}

} // namespace

// A test that acts on the boxes as a user does has the script put messages and modal dialogs on the screen: the
// messages still recorded, the dialogs run by their own modal loop, where the test answers them.
TEST(Prompts, AScriptPutsMessagesAndDialogsOnTheScreenWhenAskedTo)
{
    ScreenPrompts screen;
    setPromptBackend(&screen);
    for (const bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "on the screen" : "recorded only");
        screen.shown.clear();
        PromptScript script;
        script.messagesOnScreen = onScreen;
        script.dialogsOnScreen = onScreen;
        inform(nullptr, QStringLiteral("Posted."));
        showError(nullptr, QStringLiteral("The card is not saved."));
        // The script records both texts whether or not they go on screen; only the one sent
        // through showError is counted as an error.
        EXPECT_EQ(script.shown, (QStringList{QStringLiteral("Posted."), QStringLiteral("The card is not saved.")}));
        EXPECT_EQ(script.errors, QStringList{QStringLiteral("The card is not saved.")});
        // The backend sees the messages only when the script sends them to the screen.
        EXPECT_EQ(screen.shown, onScreen ? script.shown : QStringList());

        QDialog dialog;
        bool handed = false, modalOnScreen = false;
        // The script hands the dialog to this handler only when the dialog stays off the screen.
        script.onModal = [&](QDialog& d) {
            handed = true;
            d.accept();
        };
        // With &dialog as the context, Qt drops the pending timer when the dialog is destroyed at
        // the end of the iteration. In the on-screen run, the timer fires inside the dialog's own
        // modal loop.
        QTimer::singleShot(0, &dialog, [&] {
            modalOnScreen = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
        EXPECT_EQ(execModal(dialog), QDialog::Accepted);
        EXPECT_EQ(script.modalCount, 1);
        // Exactly one of the two paths answers the dialog: the handler off the screen, the timer
        // on it.
        EXPECT_EQ(handed, !onScreen) << "on the screen the test answers the dialog where it shows";
        EXPECT_EQ(modalOnScreen, onScreen);
        EXPECT_FALSE(dialog.isVisible());
    }
    setPromptBackend(nullptr);
}
