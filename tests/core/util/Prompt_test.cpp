#include "core/util/Prompt.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Stands for the message boxes: records what would have been put on the screen.
class ScreenPrompts final : public PromptBackend
{
public:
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
    EXPECT_FALSE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Print it?"), {}, QuestionDefault::QtChoice))
        << "what Enter presses in a box whose default Qt chooses";
    inform(nullptr, QStringLiteral("Done."));
    showError(nullptr, QStringLiteral("The server is gone."));
    EXPECT_TRUE(chooseOpenFile(nullptr, QStringLiteral("Open"), QString()).isEmpty());
    EXPECT_TRUE(chooseSaveFile(nullptr, {QStringLiteral("Save"), {}, {}, {}, {}}).isEmpty());
    EXPECT_TRUE(screen.shown.isEmpty()) << screen.shown.join(u'|').toStdString();

    // A script still answers first (tests drive the close through it).
    {
        PromptScript script;
        script.answers = {true};
        EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    }

    setPromptsUnattended(false);
    EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Save the changes?")));
    EXPECT_EQ(screen.shown, QStringList{QStringLiteral("Save the changes?")});
    setPromptBackend(nullptr);
}

} // namespace
