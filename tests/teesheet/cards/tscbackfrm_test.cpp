/*
 * Drives the card back editor TSCBackFrm through a ScreenHarness over a test database, along with
 * the free ruler and panel helpers it uses. CardBackStore seeds and reads the stored backs, keyed
 * by tournament and card type. The template tournament holds the club's default back, and the tee
 * sheet edits the tournament's own. The harness's prompts either record questions and errors or
 * leave them unanswered. The later tests open the editor from the maintenance and tee sheet
 * screens, through registered openers, and follow a stored back into the printed and previewed
 * card backs.
 */
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/shell/TMaintenFrm.h"
#include "core/shell/TournamentScreens.h"
#include "setup/tournament/EventRepository.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/cards/CardBackStore.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/cards/TSCBackFrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenHarness.h"
#include "tests/teesheet/TeeSheetFixture.h"
#include "tests/teesheet/cards/CardBackTournament.h"
#include "tests/teesheet/cards/CardSnapshot.h"
#include "tests/support/UserActions.h"
#include "teesheet/cards/CardBack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::kTournament;

// Screens opened by a button are not handed back, so this returns the first visible TSCBackFrm
// among all widgets, or nullptr when none is showing.
TSCBackFrm* openEditor()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* editor = qobject_cast<TSCBackFrm*>(widget); editor && editor->isVisible())
            return editor;
    return nullptr;
}

// Looks up a child control by object name. When none is found, it records a non-fatal failure
// naming the control and returns the null pointer.
template <class Control>
Control* child(QWidget* screen, const char* name)
{
    auto* found = screen->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// The start the tee sheet gives: this tournament's key for the card type, a title, and a round
// label that is shown. fromMaintenance stays at its default.
CardBackStart fromTeeSheet(int cardType)
{
    CardBackStart start;
    start.key = {kTournament, cardType};
    start.title = QStringLiteral("Spring Classic");
    start.roundLabel = QStringLiteral("Round 2");
    start.roundShown = true;
    return start;
}

TEST(CardBackRuler, IndentArithmetic)
{
    struct Case
    {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"first line: (30 + 4 - 6) / 1.3333", firstIndentPoints(30, 4), 21},
        {"left counts from the first line", leftIndentPoints(50, 4, 21), 15},
        {"right: (400 + 4 - 380 - 2) / 1.3333 - 12", rightIndentPoints(400, 380, 4), 4},
        {"a first line left of the gutter is 0", firstIndentPoints(0, 0), 0},
        {"a left marker left of the first line is 0", leftIndentPoints(10, 4, 21), 0},
        {"a right marker past the end is 0", rightIndentPoints(400, 399, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
    // Markers for zero indents across a width of 400: one pixel inside a marker still gives an
    // indent of 0.
    const RulerMarkers at = rulerMarkers(0, 0, 0, 400);
    EXPECT_EQ(firstIndentPoints(at.first + 1, kMarkerHalf), 0) << "markers stand where their indents put them";
    EXPECT_EQ(rightIndentPoints(400, at.right - 1, kMarkerHalf), 0);
    EXPECT_EQ(rulerCaption().count(u'|'), 100);
    // Both numbers are right-aligned in three places.
    EXPECT_EQ(caretText(3, 12), "Line:   3   Col:  12");
    // The type 3 panel starts 20 pixels lower and is 28 pixels shorter than the type 2 panel.
    EXPECT_EQ(cardBackTextPanel(2), QRect(0, 63, 411, 400));
    EXPECT_EQ(cardBackTextPanel(3), QRect(0, 83, 411, 372));
}

TEST(CardBackEditor, FromTheTeeSheetItStartsOnTheTemplateAndPostsItsOwnRow)
{
    pinvale::test::ScreenHarness harness;
    CardBackStore store(harness.dm());
    // Only the template's back exists, so the editor opened for this tournament starts from it.
    ASSERT_TRUE(store.save({templateTournament(), 2}, QStringLiteral("<p>Club rules</p>")));
    auto& editor = harness.open<TSCBackFrm>(fromTeeSheet(2));
    EXPECT_EQ(editor.editor()->toPlainText(), "Club rules");
    EXPECT_TRUE(child<QLabel>(&editor, "TitleLabel")->isVisible());
    EXPECT_EQ(child<QLabel>(&editor, "RoundLabel")->text(), "Round 2");
    EXPECT_TRUE(child<QLabel>(&editor, "RoundLabel")->isVisible());
    EXPECT_EQ(child<QLabel>(&editor, "ClubName1")->text(), harness.dm().scalar("SELECT NAME1 FROM FACILITY WHERE FACILID = 1").toString());
    EXPECT_EQ(child<QLabel>(&editor, "CaretPanel")->text(), "Line:   1   Col:   1");
    EXPECT_TRUE(child<QLabel>(&editor, "ModifiedPanel")->text().isEmpty());

    QTextEdit* text = editor.editor();
    text->moveCursor(QTextCursor::End);
    child<QToolButton>(&editor, "BoldBtn")->click();
    text->insertPlainText(QStringLiteral(" and carts on paths"));
    EXPECT_EQ(child<QLabel>(&editor, "ModifiedPanel")->text(), "Modified");
    // "Club rules" is 10 characters, and the 19 inserted characters put the caret after character
    // 29, in column 30.
    EXPECT_EQ(child<QLabel>(&editor, "CaretPanel")->text(), "Line:   1   Col:  30");
    harness.savePng(QStringLiteral("card-back-editor"));

    // Back posts the text to this tournament's own row and leaves the template's row unchanged.
    child<QPushButton>(&editor, "BackBtn")->click();
    QApplication::processEvents();
    const auto stored = store.stored({kTournament, 2});
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->contains("and carts on paths"));
    EXPECT_TRUE(stored->contains("font-weight:700")) << "the bold words keep their style";
    EXPECT_EQ(store.stored({templateTournament(), 2}), "<p>Club rules</p>") << "the template is left alone";
}

// The program ends on a signal while another machine's save waits behind this editor's: the close asks no one, so
// the other machine's back stays, the editor shows it, and the next close (the orderly end tries again) writes
// nothing of the typing.
TEST(CardBackEditor, ClosedWithNoOneToAnswerItKeepsTheOtherMachinesBack)
{
    pinvale::test::ScreenHarness harness;
    CardBackStore store(harness.dm());
    ASSERT_TRUE(store.save({kTournament, 2}, QStringLiteral("<p>Start</p>")));
    auto& editor = harness.open<TSCBackFrm>(fromTeeSheet(2));
    {
        // A second connection on the same database file plays the other machine: it opens the
        // back, marks it shown, then saves "Desk" over the editor's start.
        pinvale::test::TestDatabase desk(harness.database().file(), {QStringLiteral("SYSDBA"), QString()});
        CardBackStore onDesk(desk.dm());
        const std::optional<QString> read = onDesk.open({kTournament, 2});
        ASSERT_TRUE(read);
        onDesk.shown(*read);
        ASSERT_TRUE(onDesk.save({kTournament, 2}, QStringLiteral("<p>Desk</p>")));
    }
    QTextEdit* text = editor.editor();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" and the shop"));
    // Commits the harness's own connection so that the desk's save can be seen from it.
    ASSERT_TRUE(harness.dm().commitRenewing());

    // The next question goes unanswered, as when the program ends on a signal.
    harness.prompts().noOneAnswers = true;
    QTest::mouseClick(child<QPushButton>(&editor, "BackBtn"), Qt::LeftButton);
    // The close asks exactly one question, about the other computer's change.
    ASSERT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_TRUE(harness.prompts().questions.front().startsWith(
        QStringLiteral("Another computer changed this card back since you opened it")));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Desk")) << "the stored back is shown";
    // The second close asks nothing more and leaves the desk's text stored.
    QTest::mouseClick(child<QPushButton>(&editor, "BackBtn"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_EQ(store.stored({kTournament, 2}), QStringLiteral("<p>Desk</p>"));
}

// Rules typed one after another, some words bold and italic: while they fit the printed back nothing is said; once
// they do not, the editor names the first line that will not print, and the printed back ends on the line before
// it, whole.
TEST(CardBackEditor, ALongBackNamesTheFirstLineThatWillNotPrint)
{
    pinvale::test::ScreenHarness harness;
    auto& editor = harness.open<TSCBackFrm>(fromTeeSheet(2));
    QTextEdit* text = editor.editor();
    auto* fit = child<QLabel>(&editor, "FitWarning");
    auto* bold = child<QToolButton>(&editor, "BoldBtn");
    auto* italic = child<QToolButton>(&editor, "ItalicBtn");
    // Puts the caret in the text before the typing starts.
    ASSERT_TRUE(pinvale::test::clickOn(text->viewport()));
    int typed = 0;
    // Types rules until the fit warning appears, with at most 30 rules, and keeps the number of
    // the last rule typed.
    for (int n = 1; n <= 30 && !fit->isVisible(); ++n) {
        // Each rule is a bold numbered header, plain words with "paths" in italic, and a new
        // paragraph. Each style button is clicked on and then off.
        ASSERT_TRUE(pinvale::test::clickOn(bold));
        ASSERT_TRUE(pinvale::test::typeKeys(text, QStringLiteral("%1. Rule text number %1:").arg(n)));
        ASSERT_TRUE(pinvale::test::clickOn(bold));
        ASSERT_TRUE(pinvale::test::typeKeys(text, QStringLiteral(" carts keep to the ")));
        ASSERT_TRUE(pinvale::test::clickOn(italic));
        ASSERT_TRUE(pinvale::test::typeKeys(text, QStringLiteral("paths")));
        ASSERT_TRUE(pinvale::test::clickOn(italic));
        ASSERT_TRUE(pinvale::test::typeKeys(text, QStringLiteral(" from tee to green.")));
        ASSERT_TRUE(pinvale::test::pressKey(text, Qt::Key_Return));
        typed = n;
    }
    ASSERT_TRUE(fit->isVisible()) << "30 rules do not fit the back";
    EXPECT_GT(typed, 4) << "four rules fit";
    const QString warning = fit->text();
    // The warning quotes the lost line, so the text between the first pair of double quotes is
    // that line.
    const QString firstLost = warning.section(u'"', 1, 1);
    // The lost line is either the last rule's header or, when that rule wraps, its tail ending in
    // "green".
    EXPECT_TRUE(firstLost.startsWith(QStringLiteral("%1. Rule text number %1:").arg(typed))
                || firstLost.contains(QStringLiteral("green")))
        << warning.toStdString();
    harness.savePng(QStringLiteral("card-back-editor-too-long"));
    const QString whole = text->toPlainText();

    ASSERT_TRUE(pinvale::test::clickOn(child<QPushButton>(&editor, "BackBtn"))); // the editor goes
    const auto stored = CardBackStore(harness.dm()).stored({kTournament, 2});
    ASSERT_TRUE(stored);
    PrintSnapshot s = test::cardSnapshot(test::individuals(1), 1, 1);
    s.cardBackText = *stored;
    // Prints the stored back on the portrait back form, to compare the print with the editor's
    // warning.
    const report::PageModel printed = TQRS_C2Back(PrintRun{s, {}, 1}).prepare();
    const report::PageItem* back = printed.pages.front().findItem("BackText");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->firstLineCut, firstLost) << "the editor names the line the print leaves out";
    // The printed text is the start of the editor's text, and what follows it begins with the lost
    // line.
    ASSERT_TRUE(whole.startsWith(back->text)) << back->text.toStdString();
    EXPECT_TRUE(whole.mid(back->text.size()).trimmed().startsWith(firstLost))
        << "the back prints every line before it";
}

TEST(CardBackEditor, FromMaintenanceTheTitleAndRoundAreHidden)
{
    pinvale::test::ScreenHarness harness;
    CardBackStart start;
    start.key = {templateTournament(), 3};
    start.fromMaintenance = true;
    // roundShown is set, yet from maintenance both the title and the round stay hidden.
    start.roundShown = true;
    auto& editor = harness.open<TSCBackFrm>(start);
    EXPECT_FALSE(child<QLabel>(&editor, "TitleLabel")->isVisible());
    EXPECT_FALSE(child<QLabel>(&editor, "RoundLabel")->isVisible());
    QStringList families;
    auto* names = child<QComboBox>(&editor, "FontName");
    for (int k = 0; k < names->count(); ++k)
        families << names->itemText(k);
    QStringList sorted = families;
    // The font list must already be in case-insensitive order.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(families, sorted);
    EXPECT_EQ(child<QSpinBox>(&editor, "FontSize")->minimum(), 8);
    EXPECT_EQ(child<QSpinBox>(&editor, "FontSize")->maximum(), 99);
}

TEST(CardBackEditor, NewClearsTheTextAndAFailedPostKeepsTheEditorOpen)
{
    pinvale::test::ScreenHarness harness;
    auto& editor = harness.open<TSCBackFrm>(fromTeeSheet(3));
    editor.editor()->setPlainText(QStringLiteral("Keep me"));
    child<QPushButton>(&editor, "NewBtn")->click();
    EXPECT_TRUE(editor.editor()->toPlainText().isEmpty());
    // A new back has no file name, so the caption is the one built from an empty name.
    EXPECT_EQ(editor.windowTitle(), editorCaption({}, QApplication::applicationName()));
    EXPECT_TRUE(child<QLabel>(&editor, "ModifiedPanel")->text().isEmpty());

    editor.editor()->setPlainText(QStringLiteral("Rules that must not be lost"));
    // Dropping the CARD table makes the next save fail.
    ASSERT_TRUE(harness.database().exec("DROP TABLE CARD") && harness.dm().commitRetaining());
    child<QPushButton>(&editor, "BackBtn")->click();
    QApplication::processEvents();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("The card back could not be saved"));
    // After the failed save, the editor stays open with its text, and one error is reported.
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.editor()->toPlainText(), "Rules that must not be lost");
}

TEST(CardBackEditor, TheStartFileIsLoadedOnlyWhenItIsASmallRegularFile)
{
    pinvale::test::ScreenHarness harness;
    CardBackStore store(harness.dm());
    ASSERT_TRUE(store.save({kTournament, 2}, QStringLiteral("<p>Stored</p>")));
    QTemporaryDir dir;
    const QString file = dir.filePath("back.html");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A small HTML file, whose text should replace the stored back when the editor opens.
        out.write("<p><b>From a file</b></p>");
    }
    CardBackStart start = fromTeeSheet(2);
    start.startFile = file;
    auto& loaded = harness.open<TSCBackFrm>(start);
    EXPECT_EQ(loaded.editor()->toPlainText(), "From a file");
    EXPECT_EQ(loaded.windowTitle(), editorCaption("back.html", QApplication::applicationName()));
    // Text loaded from the start file does not count as a change.
    EXPECT_FALSE(loaded.editor()->document()->isModified());
    loaded.close();

    const QString big = dir.filePath("big.html");
    {
        QFile out(big);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A file of exactly kStartFileLimit bytes is refused, so the limit itself is already too
        // large.
        out.write(QByteArray(kStartFileLimit, 'x'));
    }
    // A folder and the oversized file each raise one prompt, and the editor keeps the text shown
    // before.
    for (const QString& refused : {dir.path(), big}) {
        start.startFile = refused;
        harness.prompts().shown.clear();
        auto& kept = harness.open<TSCBackFrm>(start);
        EXPECT_EQ(harness.prompts().shown.size(), 1) << refused.toStdString();
        EXPECT_EQ(kept.editor()->toPlainText(), "From a file") << "the stored text stays";
        kept.close();
        QApplication::processEvents();
    }
    // A path to nothing is skipped without a prompt.
    start.startFile = dir.filePath("missing.html");
    harness.prompts().shown.clear();
    harness.open<TSCBackFrm>(start).close();
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << "a path that names nothing is passed over";
}

TEST(CardBackEditor, MaintenanceButtonsOpenTheTemplatesBacks)
{
    // With an empty opener registered, the maintenance screen disables both card back buttons.
    registerTournamentScreen(TournamentScreen::CardBackEditor, TournamentScreenOpener{});
    {
        pinvale::test::ScreenHarness harness;
        harness.open<TMaintenFrm>();
        EXPECT_FALSE(harness.control<QPushButton>("ScorecardBack")->isEnabled());
        EXPECT_FALSE(harness.control<QPushButton>("PGACardBack")->isEnabled());
    }
    // Once the real editor is registered, both buttons open it on the template tournament: the
    // scorecard back as type 2 and the PGA back as type 3.
    registerCardBackEditor();
    pinvale::test::ScreenHarness harness;
    harness.open<TMaintenFrm>();
    const struct
    {
        const char* button;
        int cardType;
    } buttons[] = {{"ScorecardBack", 2}, {"PGACardBack", 3}};
    for (const auto& b : buttons) {
        auto* button = harness.control<QPushButton>(b.button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        TSCBackFrm* editor = openEditor();
        ASSERT_TRUE(editor) << b.button;
        EXPECT_FALSE(child<QLabel>(editor, "TitleLabel")->isVisible());
        editor->editor()->setPlainText(QStringLiteral("Template %1").arg(b.cardType));
        child<QPushButton>(editor, "BackBtn")->click();
        QApplication::processEvents();
        EXPECT_EQ(CardBackStore(harness.dm()).stored({templateTournament(), b.cardType}).value_or(QString()).contains(
                      QStringLiteral("Template %1").arg(b.cardType)),
                  true)
            << b.button;
    }
}

// The way a club sets up its backs: the template from maintenance, the tournament's own from the tee sheet, then
// the cards previewed in duplex.
TEST(CardBackEditor, DesignedFromMaintenanceAndTheTeeSheetThenPreviewedInDuplex)
{
    using teesheet::test::addEntryRow;
    using teesheet::test::kKey;
    registerCardBackEditor();
    registerCardReports();
    pinvale::test::ScreenHarness harness;
    pinvale::test::FakeCurrentTournament tournament;
    // Four teams of two, with players 1 and 11 in each, named for example "Player 1A" and "Player
    // 1B".
    for (int t = 1; t <= 4; ++t)
        for (int p : {1, 11})
            addEntryRow(harness.database(), 1, t, p, QStringLiteral("Player %1%2").arg(t).arg(p == 1 ? "A" : "B"), t,
                        t * 100 + p);
    // The fake current tournament: one round, two players a team, and course 1 in the first slot
    // of every courseIds entry.
    tournament.state.plyfld = kKey.plyfld;
    tournament.state.plyfldno = kKey.plyfldno;
    tournament.state.LB_Event = QStringLiteral("Spring Pairs");
    tournament.state.main_rnds = 1;
    tournament.state.playersPerTeam = 2;
    tournament.state.ttrndno = 1;
    for (auto& round : tournament.state.courseIds)
        round[0] = 1;
    harness.context().setCurrentTournament(&tournament);

    auto& maintenance = harness.open<TMaintenFrm>();
    harness.control<QPushButton>("ScorecardBack")->click();
    TSCBackFrm* editor = openEditor();
    ASSERT_TRUE(editor);
    // The template's back is set as HTML, with a centred bold heading and a rule.
    editor->editor()->setHtml(QStringLiteral("<p align=\"center\"><b>Club Local Rules</b></p><p>Lift, clean and place.</p>"));
    harness.savePng(QStringLiteral("card-back-from-maintenance"));
    child<QPushButton>(editor, "BackBtn")->click();
    QApplication::processEvents();
    maintenance.close();

    harness.open<TTTFrm>();
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* type = harness.control<QComboBox>("CardTypeBox");
    type->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it itself to reach the screen's handler.
    type->activated(2);
    harness.control<QPushButton>("DesignBtn")->click();
    editor = openEditor();
    ASSERT_TRUE(editor);
    // The tournament has no back of its own yet, so its first back starts from the template's
    // text.
    EXPECT_EQ(editor->editor()->toPlainText(), "Club Local Rules\nLift, clean and place.")
        << "the tournament's first back starts from the template";
    editor->editor()->moveCursor(QTextCursor::End);
    editor->editor()->insertPlainText(QStringLiteral(" Spring Pairs only."));
    harness.savePng(QStringLiteral("card-back-from-teesheet"));
    child<QPushButton>(editor, "BackBtn")->click();
    QApplication::processEvents();

    report::PageModel previewed;
    // The preview hook captures the pages and saves a picture of the second page instead of
    // showing the dialog.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) {
        previewed = preview.pages();
        preview.resize(900, 700);
        preview.showPage(1);
        preview.grab().save(QDir(QFileInfo(harness.savePng(QStringLiteral("card-duplex-host"))).path())
                                .filePath(QStringLiteral("card-duplex-preview.png")));
    };
    harness.control<QAbstractButton>("DuplexCB")->click();
    harness.control<QAbstractButton>("CardRange0")->click();
    harness.control<QPushButton>("CardPrintBtn")->click();
    // Puts the dialog hooks and print reports back, so later tests start without them.
    report::resetReportDialogs();
    clearPrintReports();
    // Four teams of two fill two front sheets of two cards each, and each front is followed by its
    // back.
    ASSERT_EQ(previewed.pageCount(), 4) << "two front sheets, each followed by its back sheet";
    EXPECT_EQ(previewed.pages[0].designDpi, 96);
    EXPECT_EQ(previewed.pages[1].designDpi, 120);
    const auto backs = previewed.pages[1].itemsNamed("BackText");
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_TRUE(backs.front()->text.contains("Spring Pairs only."));
    EXPECT_TRUE(previewed.pages[0].findText("Spring Pairs"));
}

TEST(CardBackEditor, TheTeeSheetsDesignButtonEditsTheChosenType)
{
    using teesheet::test::addEntryRow;
    using teesheet::test::kKey;
    pinvale::test::ScreenHarness harness;
    pinvale::test::FakeCurrentTournament tournament;
    for (int t = 1; t <= 4; ++t)
        addEntryRow(harness.database(), 1, t, 1, QStringLiteral("Player %1").arg(t), t, t * 100);
    tournament.state.plyfld = kKey.plyfld;
    tournament.state.plyfldno = kKey.plyfldno;
    tournament.state.LB_Event = QStringLiteral("Spring Pairs");
    tournament.state.main_rnds = 1;
    tournament.state.playersPerTeam = 1;
    tournament.state.ttrndno = 1;
    for (auto& round : tournament.state.courseIds)
        round[0] = 1;
    harness.context().setCurrentTournament(&tournament);
    harness.open<TTTFrm>();
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* type = harness.control<QComboBox>("CardTypeBox");
    // Index 0, the custom card, has no back, so the design button is disabled.
    type->setCurrentIndex(0);
    type->activated(0);
    EXPECT_FALSE(harness.control<QPushButton>("DesignBtn")->isEnabled()) << "the custom card has no back";
    type->setCurrentIndex(2);
    type->activated(2);
    auto* design = harness.control<QPushButton>("DesignBtn");
    ASSERT_TRUE(design->isEnabled());
    design->click();
    TSCBackFrm* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(child<QLabel>(editor, "TitleLabel")->text(), "Spring Pairs");
    editor->editor()->setPlainText(QStringLiteral("Tee sheet back"));
    child<QPushButton>(editor, "BackBtn")->click();
    QApplication::processEvents();
    // The tee sheet's design button saves under the current tournament's key for the chosen type
    // 2.
    EXPECT_TRUE(CardBackStore(harness.dm()).stored({kKey, 2}).value_or(QString()).contains("Tee sheet back"));
}

} // namespace
} // namespace pinvale::teesheet
