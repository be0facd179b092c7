#pragma once

#include "members/courses/TCourseFrm.h"
#include "tests/endtoend/Walk.h"

#include <QApplication>
#include <QComboBox>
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
        Walk::typeText(focused, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        Walk::typeText(box, text);
        emit box->editingFinished();
    }
    // Chooses an item of a closed drop-down list as from the keyboard: the list focused, the item's letters typed
    // up to its first blank (a blank would open the list), which finds the first item so beginning.
    static void pick(QComboBox* combo, const QString& text)
    {
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        Walk::typeText(combo, text.section(u' ', 0, 0));
        Walk::settle();
        ASSERT_EQ(combo->currentText(), text) << combo->objectName().toStdString();
    }
    // One tee box typed into the course editor: its name, rating and slope, the yardage of each hole from
    // `firstYards` up by 10, and, for the first box of a course, the pars and the handicaps (odd on the front nine,
    // even on the back); a later box keeps them.
    static void typeTeeBox(TCourseFrm& editor, const QString& name, const QString& rating, const QString& slope,
                           int firstYards, bool firstBox)
    {
        typeInto(editor.NameEdit, name);
        typeInto(editor.RatingEdit, rating);
        typeInto(editor.SlopeEdit, slope);
        for (int i = 0; i < 18; ++i) {
            if (firstBox) {
                editor.ParEdit[i]->setText(QString::number(kCoursePars[i]));
                editor.CapEdit[i]->setText(QString::number(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2));
            }
            editor.YdgEdit[i]->setText(QString::number(firstYards + 10 * i));
        }
    }
    static int count(const char* table)
    {
        return walk->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    }

    static inline Walk* walk = nullptr;
    static inline bool failedBefore = false;
};

} // namespace pinvale::test
