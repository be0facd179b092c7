#pragma once

#include "core/report/ReportPreview.h"
#include "members/courses/TCourseFrm.h"
#include "tests/endtoend/Walk.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SourceLocation.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {

// The pars of the walks' courses, holes 1 to 18 (par 72).
inline constexpr int kCoursePars[18] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4};

// The steps of one walk run in order on one shared program run: a later step needs the earlier ones, so a step
// that cannot be finished skips the rest. The helpers act as a user does.
class WalkSteps : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        walk = new Walk;
        failedBefore = false;
    }
    static void TearDownTestSuite()
    {
        delete walk;
        walk = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(walk, nullptr);
        if (failedBefore)
            GTEST_SKIP() << "an earlier step could not be finished";
    }
    void TearDown() override
    {
        walk->onPreview = nullptr;
        walk->endStep();
        if (HasFatalFailure())
            failedBefore = true;
    }

    // After a command: only the main window (and `allowed`) is shown.
    static void expectNoStrayWindow(const char* after, const std::vector<const QWidget*>& allowed = {})
    {
        const QStringList stray = walk->strayWindows(allowed);
        EXPECT_TRUE(stray.isEmpty()) << "after " << after << ": " << stray.join(u'\n').toStdString();
        // As the user who presses Escape until they are gone: later steps report only windows of their own.
        walk->closeStrayWindows(allowed);
    }
    template <class Control = QWidget>
    static Control* control(QWidget* in, const QString& name)
    {
        Control* found = in ? in->findChild<Control*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << "no " << name.toStdString();
        return found;
    }
    static QPushButton* button(const QString& name) { return control<QPushButton>(&walk->main(), name); }
    // Types into the focused box as a user does, then presses Enter.
    static void typeAndEnter(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (!text.isEmpty()) {
            ASSERT_TRUE(test::typeKeys(focused, text));
        }
        ASSERT_TRUE(test::pressKey(QApplication::focusWidget(), Qt::Key_Return));
    }
    // A box filled as a user does: a click into it, its old text selected and typed over, Tab to leave it.
    static void typeInto(QLineEdit* box, const QString& text,
                         const SourceLocation& at = SourceLocation::current())
    {
        if (!test::replaceText(box, text, at))
            return;
        test::pressKey(box, Qt::Key_Tab, Qt::NoModifier, at);
    }
    // Chooses an item of a drop-down list through its list, with the mouse.
    static void pick(QComboBox* combo, const QString& text)
    {
        ASSERT_TRUE(test::choose(combo, text));
        ASSERT_EQ(combo->currentText(), text) << combo->objectName().toStdString();
    }
    // A dialog the program runs modally, as the user meets it: the program has shown it by its own call, and it is
    // the modal window on top that takes the clicks and keys.
    static void showModal(QDialog& dialog)
    {
        test::settle();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog " << dialog.windowTitle().toStdString() << " is not shown";
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog)
            << "the dialog " << dialog.windowTitle().toStdString() << " is not the modal window on top";
    }
    // Types the text into the focused box and presses Tab, as a user does who types a form's boxes one after the
    // other. A box that moves on by itself after its last digit drops the Tab that follows at once.
    static void typeAndTab(const QString& text)
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(test::typeKeys(QApplication::focusWidget(), text));
        ASSERT_TRUE(test::pressKey(QApplication::focusWidget(), Qt::Key_Tab));
    }
    // One tee box typed into the course editor: its name, rating and slope, the yardage of each hole from
    // `firstYards` up by 10, and, for the first box of a course, the pars and the handicaps (odd on the front nine,
    // even on the back); a later box keeps them. Typed from the name box on, each value followed by Tab, as the
    // cursor moves from box to box.
    static void typeTeeBox(TCourseFrm& editor, const QString& name, const QString& rating, const QString& slope,
                           int firstYards, bool firstBox)
    {
        ASSERT_TRUE(test::clickOn(editor.NameEdit));
        for (const QString& text : {name, rating, slope})
            typeAndTab(text);
        const auto par = [](int i) { return QString::number(kCoursePars[i]); };
        const auto cap = [](int i) { return QString::number(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2); };
        const auto yards = [&](int i) { return QString::number(firstYards + 10 * i); };
        if (firstBox) {
            ASSERT_EQ(QApplication::focusWidget(), editor.ParEdit[0]) << "Tab from the slope goes to hole 1's par";
            for (int i = 0; i < 18; ++i)
                typeAndTab(par(i));
            for (int i = 0; i < 18; ++i)
                typeAndTab(cap(i));
        } else {
            ASSERT_TRUE(test::clickOn(editor.YdgEdit[0]));
        }
        ASSERT_EQ(QApplication::focusWidget(), editor.YdgEdit[0]);
        for (int i = 0; i < 18; ++i)
            typeAndTab(yards(i));
        for (int i = 0; i < 18; ++i) {
            EXPECT_EQ(editor.ParEdit[i]->text(), par(i)) << "hole " << i + 1;
            EXPECT_EQ(editor.CapEdit[i]->text(), cap(i)) << "hole " << i + 1;
            EXPECT_EQ(editor.YdgEdit[i]->text(), yards(i)) << "hole " << i + 1;
        }
    }
    // A report preview as the user meets it, run modally by the program (Walk::onPreview): pictured, saved through
    // its Save button (as `file` when given; the save dialog's answer is otherwise the caller's) and closed. A
    // preview opened straight from a screen is the only window beside the main window.
    static void saveAndClosePreview(report::ReportPreview& preview, const QString& picture, const QString& file = {},
                                    bool fromScreen = true)
    {
        showModal(preview);
        preview.resize(1000, 800);
        test::settle();
        walk->picture(picture, &preview);
        if (fromScreen)
            expectNoStrayWindow("the preview", {&preview});
        if (!file.isEmpty())
            walk->prompts().files = {file};
        test::Walk::click(control<QPushButton>(&preview, QStringLiteral("saveButton")));
        test::Walk::click(control<QPushButton>(&preview, QStringLiteral("closeButton")));
    }
    static int count(const char* table)
    {
        return walk->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    }

    static inline Walk* walk = nullptr;
    static inline bool failedBefore = false;
};

} // namespace pinvale::test
