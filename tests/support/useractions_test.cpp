// The tests' hands: each action works on a control a user can use, and refuses (fails the test) a hidden or
// disabled one, one covered by another widget or off its window, one behind a modal window, and keys for a control
// without the keyboard focus, without touching it.
#include "tests/support/UserActions.h"

#include "tests/support/BoxWatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace pinvale::test {
namespace {

// One window of every kind of control the actions serve.
struct Controls
{
    Controls()
    {
        window->resize(600, 400);
        button->setGeometry(10, 10, 100, 30);
        box->setGeometry(10, 50, 150, 26);
        spin->setRange(5, 20);
        spin->setGeometry(10, 90, 60, 26);
        arrows->setRange(1, 5);
        arrows->findChild<QLineEdit*>()->setReadOnly(true);
        arrows->setGeometry(80, 90, 44, 24);
        combo->addItems({QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")});
        combo->setGeometry(10, 130, 120, 26);
        date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        date->setCalendarPopup(true);
        date->setDate(QDate(2020, 1, 1));
        date->setGeometry(10, 170, 140, 28);
        time->setDisplayFormat(QStringLiteral("h:mm AP"));
        time->setTime(QTime(7, 30));
        time->setGeometry(10, 210, 100, 22);
        tabs->addTab(new QWidget, QStringLiteral("Set Up"));
        tabs->addTab(new QWidget, QStringLiteral("&Cards"));
        tabs->setGeometry(200, 10, 300, 200);
        flight = menu->addAction(QStringLiteral("Flight by &Hdcp"));
        locked = menu->addAction(QStringLiteral("Locked"));
        locked->setEnabled(false);
        QObject::connect(button, &QPushButton::clicked, menu, [this] { menu->popup(button->mapToGlobal(QPoint(0, 30))); });
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
    }
    ~Controls() { menu->hide(); }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* button = new QPushButton(QStringLiteral("Options"), window.get());
    QLineEdit* box = new QLineEdit(QStringLiteral("old"), window.get());
    QSpinBox* spin = new QSpinBox(window.get());
    QSpinBox* arrows = new QSpinBox(window.get()); // changed by its arrows only
    QComboBox* combo = new QComboBox(window.get());
    QDateEdit* date = new QDateEdit(window.get());
    QTimeEdit* time = new QTimeEdit(window.get());
    QTabWidget* tabs = new QTabWidget(window.get());
    QMenu* menu = new QMenu(window.get());
    QAction* flight = nullptr;
    QAction* locked = nullptr;
};

TEST(UserActions, ActLikeAUserOnUsableControls)
{
    Controls c;
    QSignalSpy clicked(c.button, &QPushButton::clicked);
    EXPECT_TRUE(clickOn(c.button));
    EXPECT_EQ(clicked.count(), 1);

    QSignalSpy triggered(c.flight, &QAction::triggered);
    ASSERT_TRUE(c.menu->isVisible());
    EXPECT_TRUE(chooseFromMenu(c.menu, QStringLiteral("Flight by Hdcp")));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(c.menu->isVisible());

    EXPECT_TRUE(replaceText(c.box, QStringLiteral("Núñez")));
    EXPECT_EQ(c.box->text(), QStringLiteral("Núñez"));

    EXPECT_TRUE(typeValue(c.spin, QStringLiteral("10")));
    EXPECT_EQ(c.spin->value(), 10);

    EXPECT_TRUE(clickArrowsTo(c.arrows, 4));
    EXPECT_EQ(c.arrows->value(), 4);
    EXPECT_TRUE(clickArrowsTo(c.arrows, 2));
    EXPECT_EQ(c.arrows->value(), 2);
    EXPECT_NONFATAL_FAILURE(typeValue(c.arrows, QStringLiteral("3")), "takes no typing");

    QSignalSpy activated(c.combo, &QComboBox::activated);
    EXPECT_TRUE(choose(c.combo, QStringLiteral("Four")));
    EXPECT_EQ(c.combo->currentText(), QStringLiteral("Four"));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(choose(c.combo, QStringLiteral("hre"), true));
    EXPECT_EQ(c.combo->currentText(), QStringLiteral("Three"));

    // Sections that move on by themselves and sections that need Tab.
    for (const auto& [typed, date] : {std::pair{QStringList{"6", "13", "2026"}, QDate(2026, 6, 13)},
                                      std::pair{QStringList{"1", "5", "2027"}, QDate(2027, 1, 5)},
                                      std::pair{QStringList{"12", "25", "2026"}, QDate(2026, 12, 25)}}) {
        EXPECT_TRUE(typeDateTime(c.date, typed));
        EXPECT_EQ(c.date->date(), date) << typed.join(u'/').toStdString();
    }
    for (const auto& [typed, time] : {std::pair{QStringList{"8", "00", "AM"}, QTime(8, 0)},
                                      std::pair{QStringList{"1", "05", "PM"}, QTime(13, 5)},
                                      std::pair{QStringList{"10", "30", "AM"}, QTime(10, 30)}}) {
        EXPECT_TRUE(typeDateTime(c.time, typed));
        EXPECT_EQ(c.time->time(), time) << typed.join(u':').toStdString();
    }

    EXPECT_TRUE(openTab(c.tabs, QStringLiteral("Cards")));
    EXPECT_EQ(c.tabs->currentIndex(), 1);
}

// A list opened by a click guards itself for a moment against that click's own release, by a timer the program
// must run to lift it. On a loaded machine the program may get no turn while the hand waits; the hand's pointer
// then goes onto the item before it clicks, as a user's does, and the choice is made all the same.
TEST(UserActions, AChoiceIsMadeAlsoWhenTheMachineGaveTheProgramNoTurnWhileTheListWasOpen)
{
    Controls c;
    QSignalSpy activated(c.combo, &QComboBox::activated);
    // A moment after the list opened, the machine holds the program still for longer than the hand waits.
    constexpr int kHeldAfterMs = 100;
    const int heldForMs = QApplication::doubleClickInterval() + 1000;
    QTimer::singleShot(kHeldAfterMs, c.window.get(), [heldForMs] { QThread::msleep(heldForMs); });
    EXPECT_TRUE(choose(c.combo, QStringLiteral("Four")));
    EXPECT_EQ(c.combo->currentText(), QStringLiteral("Four"));
    EXPECT_EQ(activated.count(), 1);
    if (c.combo->view()->isVisible())
        c.combo->hidePopup();
}

// Each action on a control the user cannot use fails the test, names why, and leaves the control as it was.
TEST(UserActions, RefuseHiddenOrDisabledControls)
{
    Controls c;
    QSignalSpy clicked(c.button, &QPushButton::clicked);
    QSignalSpy activated(c.combo, &QComboBox::activated);
    const struct
    {
        const char* action;
        QWidget* control;
        std::function<bool()> act;
    } cases[] = {
        {"click", c.button, [&] { return clickOn(c.button); }},
        {"type", c.box, [&] { return replaceText(c.box, QStringLiteral("new")); }},
        {"type a value", c.spin, [&] { return typeValue(c.spin, QStringLiteral("12")); }},
        {"click arrows", c.arrows, [&] { return clickArrowsTo(c.arrows, 3); }},
        {"choose", c.combo, [&] { return choose(c.combo, QStringLiteral("Four")); }},
        {"type a date", c.date, [&] { return typeDateTime(c.date, {"6", "13", "2026"}); }},
        {"open a tab", c.tabs, [&] { return openTab(c.tabs, QStringLiteral("Cards")); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.action);
        for (const bool hide : {false, true}) {
            test.control->setEnabled(hide);
            test.control->setVisible(!hide);
            bool acted = true;
            EXPECT_NONFATAL_FAILURE(acted = test.act(), hide ? "is hidden" : "is disabled");
            EXPECT_FALSE(acted);
            test.control->setEnabled(true);
            test.control->setVisible(true);
            settle();
        }
    }
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(c.box->text(), QStringLiteral("old"));
    EXPECT_EQ(c.spin->value(), 5);
    EXPECT_EQ(c.arrows->value(), 1);
    EXPECT_EQ(c.combo->currentIndex(), 0);
    EXPECT_EQ(c.date->date(), QDate(2020, 1, 1));
    EXPECT_EQ(c.tabs->currentIndex(), 0);
    EXPECT_NONFATAL_FAILURE(clickOn(nullptr), "no such control");
}

TEST(UserActions, RefuseMenuItemsAUserCannotPick)
{
    Controls c;
    QSignalSpy triggered(c.flight, &QAction::triggered);
    EXPECT_NONFATAL_FAILURE(chooseFromMenu(c.menu, QStringLiteral("Flight by Hdcp")), "is not open");
    ASSERT_TRUE(clickOn(c.button));
    EXPECT_NONFATAL_FAILURE(chooseFromMenu(c.menu, QStringLiteral("Locked")), "is disabled");
    EXPECT_NONFATAL_FAILURE(chooseFromMenu(c.menu, QStringLiteral("Flight by Skill")), "is missing");
    c.flight->setVisible(false);
    EXPECT_NONFATAL_FAILURE(chooseFromMenu(c.menu, QStringLiteral("Flight by Hdcp")), "is hidden");
    EXPECT_EQ(triggered.count(), 0);
}

// What a user's hand cannot reach: a button under a label, a button moved out of its window, a button and an open
// list behind a modal window. Nothing is clicked.
TEST(UserActions, RefuseControlsCoveredOffTheWindowOrBehindAModal)
{
    Controls c;
    QSignalSpy clicked(c.button, &QPushButton::clicked);
    auto* cover = new QLabel(QStringLiteral("in the way"), c.window.get());
    cover->setGeometry(c.button->geometry().adjusted(-2, -2, 2, 2));
    cover->show();
    EXPECT_NONFATAL_FAILURE(clickOn(c.button), "lies over it");
    cover->hide();
    c.button->move(700, 10); // the window is 600 wide
    EXPECT_NONFATAL_FAILURE(clickOn(c.button), "is not on the screen");
    c.button->move(560, 10); // half out: its middle is not shown
    EXPECT_NONFATAL_FAILURE(clickOn(c.button), "not shown");
    EXPECT_EQ(clicked.count(), 0);
    c.button->move(10, 10);

    c.combo->showPopup();
    settle();
    ASSERT_TRUE(c.combo->view()->isVisible());
    QDialog modal(c.window.get());
    modal.setModal(true);
    modal.setWindowTitle(QStringLiteral("Flights"));
    modal.show();
    settle();
    EXPECT_NONFATAL_FAILURE(clickOn(c.button), "is behind the modal dialog QDialog \"Flights\"");
    EXPECT_NONFATAL_FAILURE(choose(c.combo, QStringLiteral("Four")), "is behind the modal dialog QDialog \"Flights\"");
    EXPECT_EQ(c.combo->currentIndex(), 0);
    modal.hide();
    c.combo->hidePopup();
    settle();
    EXPECT_TRUE(clickOn(c.button));
    EXPECT_EQ(clicked.count(), 1);
}

// Keys go where the keyboard focus is: typing for a box without it fails naming both, and a box that takes no focus
// from a click cannot be typed into.
TEST(UserActions, KeysGoToTheFocusedControlOnly)
{
    Controls c;
    ASSERT_TRUE(clickOn(c.box));
    ASSERT_EQ(QApplication::focusWidget(), c.box);
    EXPECT_NONFATAL_FAILURE(typeKeys(c.spin, QStringLiteral("12")), "the keyboard focus is on");
    EXPECT_NONFATAL_FAILURE(pressKey(c.spin, Qt::Key_Up), "the keyboard focus is on");
    EXPECT_EQ(c.spin->value(), 5);
    EXPECT_EQ(c.box->text(), QStringLiteral("old"));
    EXPECT_TRUE(typeKeys(c.box, QStringLiteral("er")));
    EXPECT_EQ(c.box->text(), QStringLiteral("older"));

    // A box that moves the focus on after its first key: the rest follows the focus, and the box no longer has it.
    auto* next = new QLineEdit(c.window.get());
    next->setObjectName(QStringLiteral("NextEdit"));
    next->setGeometry(200, 250, 100, 26);
    next->show();
    QObject::connect(c.box, &QLineEdit::textEdited, next, [next] { next->setFocus(); });
    EXPECT_TRUE(typeKeys(c.box, QStringLiteral("xy")));
    EXPECT_EQ(next->text(), QStringLiteral("y"));
    EXPECT_NONFATAL_FAILURE(typeKeys(c.box, QStringLiteral("z")), "the keyboard focus is on NextEdit");

    c.spin->setFocusPolicy(Qt::NoFocus);
    c.spin->findChild<QLineEdit*>()->setFocusPolicy(Qt::NoFocus);
    EXPECT_NONFATAL_FAILURE(typeValue(c.spin, QStringLiteral("12")), "the keyboard focus is on");
    EXPECT_EQ(c.spin->value(), 5);
}

// A message box as the program shows one: its text as it stands, never read as markup.
QMessageBox::StandardButton plainBox(QMessageBox::Icon icon, QWidget* parent, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     Qt::TextFormat format = Qt::PlainText)
{
    QMessageBox box(icon, QStringLiteral("Pinvale"), text, buttons, parent);
    box.setTextFormat(format);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A question is answered on its real box, with the button a user clicks; a step that asks none fails, and so does a
// box that reads its text as markup, where a name such as "<b>Al</b>" would not show as typed.
TEST(UserActions, AnswerTheQuestionOnItsBox)
{
    Controls c;
    std::optional<QMessageBox::StandardButton> answer;
    QObject::connect(c.button, &QPushButton::clicked, c.window.get(), [&] {
        answer = plainBox(QMessageBox::Question, c.window.get(), QStringLiteral("Change all below?"),
                          QMessageBox::Yes | QMessageBox::No);
    });
    EXPECT_EQ(answerQuestion([&] { clickOn(c.button); }, QStringLiteral("No")), QStringLiteral("Change all below?"));
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_EQ(answerQuestion([&] { clickOn(c.button); }, QStringLiteral("Yes")), QStringLiteral("Change all below?"));
    EXPECT_EQ(answer, QMessageBox::Yes);
    EXPECT_NONFATAL_FAILURE(answerQuestion([&] { clickOn(c.box); }, QStringLiteral("Yes")), "no question was asked");
    answer.reset();
    EXPECT_NONFATAL_FAILURE(answerQuestion([&] { clickOn(c.button); }, QStringLiteral("Maybe")), "has no button");
    EXPECT_EQ(answer, QMessageBox::No) << "closed with Escape";

    QObject::disconnect(c.button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(c.button, &QPushButton::clicked, c.window.get(), [&] {
        answer = plainBox(QMessageBox::Question, c.window.get(), QStringLiteral("Delete member <b>Al</b> ?"),
                          QMessageBox::Yes | QMessageBox::No, Qt::AutoText);
    });
    EXPECT_NONFATAL_FAILURE(answerQuestion([&] { clickOn(c.button); }, QStringLiteral("No")), "reads its text as markup");
}

// The screen decides where a click lands: a window that lies over the control there takes it, until a click on a
// free spot of the control's own window brings that one to the front.
TEST(UserActions, RefuseAClickAnotherWindowCovers)
{
    Controls c;
    QSignalSpy clicked(c.button, &QPushButton::clicked);
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("Leader Board"));
    cover.setGeometry(QRect(c.button->mapToGlobal(QPoint(-5, -5)), c.button->size() + QSize(10, 10)));
    cover.show();
    settle();
    EXPECT_NONFATAL_FAILURE(clickOn(c.button), "lands on QWidget \"Leader Board\", a window over it there");
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(bringToFront(c.window.get()));
    EXPECT_EQ(QApplication::activeWindow(), c.window.get());
    EXPECT_TRUE(clickOn(c.button));
    EXPECT_EQ(clicked.count(), 1);
}

// Under a box watch every box is met as it shows: one a test expects is answered by its button, any other fails at
// once naming its text, takes the keys still to be typed, is closed, and ends the test at its own level.
TEST(BoxWatch, MeetsEveryBoxAsItShows)
{
    Controls c;
    BoxWatch boxes;
    QString shownText = QStringLiteral("Posted.");
    std::optional<QMessageBox::StandardButton> pressed;
    QObject::connect(c.button, &QPushButton::clicked, c.window.get(), [&] {
        pressed = plainBox(QMessageBox::Information, c.window.get(), shownText);
    });
    boxes.expectMessage(QStringLiteral("Posted"));
    EXPECT_TRUE(clickOn(c.button));
    EXPECT_EQ(pressed, QMessageBox::Ok);
    EXPECT_TRUE(boxes.takeUnmet().isEmpty());

    shownText = QStringLiteral("League schedule already exists.");
    pressed.reset();
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(clickOn(c.button), UnexpectedBox),
                            "a message box no step expects: \"League schedule already exists.\"");
    EXPECT_TRUE(pressed.has_value()) << "closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(boxes.takeUnexpected().size(), 1);

    boxes.expectMessage(QStringLiteral("Posted"), QStringLiteral("Retry"));
    shownText = QStringLiteral("Posted.");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(clickOn(c.button), UnexpectedBox), "has no button \"Retry\"; it offers: OK");
    boxes.takeUnexpected();

    boxes.expectMessage(QStringLiteral("Never shown"));
    EXPECT_EQ(boxes.takeUnmet(), QStringList{QStringLiteral("\"Never shown\" (OK)")});
}

// Keys typed while a box is open go to the box, not to the box behind it, as a user's typed without looking up.
TEST(BoxWatch, KeysTypedWhileABoxIsOpenGoToTheBox)
{
    Controls c;
    BoxWatch boxes;
    QObject::connect(c.box, &QLineEdit::textEdited, c.window.get(), [&](const QString& text) {
        if (text.size() == 2)
            plainBox(QMessageBox::Critical, c.window.get(), QStringLiteral("Hole 2 is no par 3."));
    });
    ASSERT_TRUE(replaceText(c.box, QString()));
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(typeKeys(c.box, QStringLiteral("123456")), UnexpectedBox),
                            "\"Hole 2 is no par 3.\"");
    EXPECT_EQ(c.box->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A dialog the program runs modally is handed over where it shows; clicks behind it are refused, and one no test
// answers fails, naming it, and is closed.
TEST(BoxWatch, ADialogIsAnsweredWhereItShowsOrFails)
{
    Controls c;
    BoxWatch boxes;
    std::optional<int> result;
    QObject::connect(c.button, &QPushButton::clicked, c.window.get(), [&] {
        QDialog dialog(c.window.get());
        dialog.setWindowTitle(QStringLiteral("New Tournament"));
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.resize(200, 100);
        result = dialog.exec();
    });
    bool behindRefused = false;
    boxes.onDialog = [&](QDialog& dialog) {
        EXPECT_NONFATAL_FAILURE(behindRefused = !clickOn(c.box), "is behind");
        clickOn(dialog.findChild<QPushButton*>());
    };
    EXPECT_TRUE(clickOn(c.button));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(behindRefused);

    boxes.onDialog = nullptr;
    result.reset();
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(clickOn(c.button), UnexpectedBox),
                            "a dialog no step answers: QDialog \"New Tournament\"");
    EXPECT_EQ(result, QDialog::Rejected);
}

// A dialog the program asks in but does not run by exec() fails the step at the action that showed it, naming the
// dialog and how it was shown, and is closed: shown by show() and waited for in a loop of the program's own (no
// modality: the windows behind it take clicks), shown by show() or open() and not waited for at all (the program
// goes on without the answer). It is never handed to the step as a dialog to answer.
TEST(BoxWatch, ADialogNotRunByExecFailsNamingHowItWasShown)
{
    struct Case
    {
        const char* name;
        std::function<void(QDialog&)> show;
        const char* failure;
    };
    const std::vector<Case> cases = {
        {"show() and a local loop",
         [](QDialog& dialog) {
             dialog.show();
             QEventLoop loop;
             QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
             loop.exec();
         },
         "the dialog QDialog \"New Tournament\" was shown by show() and waited for in a local event loop"},
        {"show() and return", [](QDialog& dialog) { dialog.show(); },
         "the dialog QDialog \"New Tournament\" was shown by show(), and the call that showed it went on without "
         "waiting"},
        {"open()", [](QDialog& dialog) { dialog.open(); },
         "the dialog QDialog \"New Tournament\" was shown modally by show() or open(), and the call that showed it "
         "went on"},
        // The loop of the box asked next is not the dialog's own.
        {"show(), then a question",
         [](QDialog& dialog) {
             dialog.setModal(true);
             dialog.show();
             plainBox(QMessageBox::Question, dialog.parentWidget(), QStringLiteral("Go on?"),
                      QMessageBox::Yes | QMessageBox::No);
         },
         "the dialog QDialog \"New Tournament\" was shown modally by show() or open(), and the call that showed it "
         "went on"},
    };
    for (const Case& shownAs : cases) {
        SCOPED_TRACE(shownAs.name);
        Controls c;
        BoxWatch boxes;
        auto* dialog = new QDialog(c.window.get());
        dialog->setWindowTitle(QStringLiteral("New Tournament"));
        dialog->resize(200, 100);
        QObject::connect(c.button, &QPushButton::clicked, c.window.get(), [&] { shownAs.show(*dialog); });
        boxes.expectMessage(QStringLiteral("Go on?"), QStringLiteral("No"));
        bool handedOver = false;
        boxes.onDialog = [&](QDialog& answered) {
            handedOver = true;
            answered.accept();
        };
        EXPECT_NONFATAL_FAILURE(EXPECT_THROW(clickOn(c.button), UnexpectedBox), shownAs.failure);
        EXPECT_FALSE(handedOver);
        EXPECT_FALSE(dialog->isVisible()) << "closed";
        boxes.takeUnmet();
    }
}

} // namespace
} // namespace pinvale::test
