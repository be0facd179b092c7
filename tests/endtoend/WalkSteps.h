#pragma once

#include "tests/endtoend/Walk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {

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
    static int count(const char* table)
    {
        return walk->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    }

    static inline Walk* walk = nullptr;
    static inline bool failedBefore = false;
};

} // namespace pinvale::test
