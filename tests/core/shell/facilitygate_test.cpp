#include "core/shell/FacilityGate.h"

#include "core/shell/AreaRegistry.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/TAboutForm.h"
#include "core/shell/TMaintenFrm.h"
#include "core/shell/TWarnFrm.h"
#include "core/shell/Tfacileditfrm.h"
#include "core/util/Prompt.h"
#include "tests/core/shell/ShellFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <deque>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// The exact question text; the main-window tests compare PromptScript's shown list against it.
const QString kQuestion = QStringLiteral("Need a facility name. Return to facility entry?");

// The gate alone: what the dialog does each time it opens and how the question is answered.
struct GateCase
{
    const char* name;
    bool namedAtStart;
    // Consumed front first, one entry per opening; once it is empty, every further opening leaves
    // no name.
    std::deque<bool> dialogNames; // whether each opening of the dialog leaves a name
    // Consumed front first, one entry per question; once it is empty, every further answer is No.
    std::deque<bool> answers;
    bool passes;
    int dialogs;
    int questions;
};

class FacilityGate : public ::testing::TestWithParam<GateCase>
{
};

TEST_P(FacilityGate, AsksUntilNamedOrRefused)
{
    // Copied by value so the deques can be popped without touching the parameter.
    GateCase c = GetParam();
    bool named = c.namedAtStart;
    int dialogs = 0;
    int questions = 0;
    FacilityGateSteps steps;
    steps.clubHasName = [&] { return named; };
    steps.openFacilityDialog = [&] {
        ++dialogs;
        // Each opening replaces the name state, so a cancelled opening reads as unnamed even after
        // an earlier check.
        named = !c.dialogNames.empty() && c.dialogNames.front();
        if (!c.dialogNames.empty())
            c.dialogNames.pop_front();
    };
    steps.askReturnToEntry = [&] {
        ++questions;
        const bool yes = !c.answers.empty() && c.answers.front();
        if (!c.answers.empty())
            c.answers.pop_front();
        return yes;
    };
    bool confirmed = false;
    EXPECT_EQ(checkFacility(confirmed, steps), c.passes);
    EXPECT_EQ(confirmed, c.passes);
    EXPECT_EQ(dialogs, c.dialogs);
    EXPECT_EQ(questions, c.questions);

    // Once confirmed, the gate asks nothing more in the run.
    if (confirmed) {
        // Clearing the name shows that the second call goes by confirmed and not by the club's
        // name, since no dialog opens again.
        named = false;
        EXPECT_TRUE(checkFacility(confirmed, steps));
        EXPECT_EQ(dialogs, c.dialogs);
    }
}

// Trace of RepeatedYesKeepsAsking: unnamed at start, so the dialog opens and leaves no name. Yes
// opens it again, still no name, and a second Yes brings the third opening, which names the club:
// 3 dialogs, 2 questions, and the gate passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacilityGate,
    ::testing::Values(GateCase{"NamedClubPassesSilently", true, {}, {}, true, 0, 0},
                      GateCase{"NameEnteredInTheDialogPasses", false, {true}, {}, true, 1, 0},
                      GateCase{"CancelledDialogThenNoRefuses", false, {false}, {false}, false, 1, 1},
                      GateCase{"CancelledDialogThenYesOpensItAgain", false, {false, true}, {true}, true, 2, 1},
                      GateCase{"RepeatedYesKeepsAsking", false, {false, false, true}, {true, true}, true, 3, 2}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(FacilityGateRead, AFailedReadIsReportedAndStopsTheCommandWithoutTheDialog)
{
    int dialogs = 0;
    int questions = 0;
    int reported = 0;
    FacilityGateSteps steps;
    // An empty optional stands for a name that could not be read at all.
    steps.clubHasName = [] { return std::optional<bool>(); };
    steps.openFacilityDialog = [&] { ++dialogs; };
    steps.askReturnToEntry = [&] { return ++questions, true; };
    steps.readFailed = [&] { ++reported; };
    bool confirmed = false;
    EXPECT_FALSE(checkFacility(confirmed, steps));
    EXPECT_FALSE(confirmed) << "the next command reads again";
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(reported, 1);
}

// The facility dialog as a test drives it: names it (or not) and presses OK, or cancels.
void answerFacilityDialog(QDialog& dialog, const QString& name)
{
    auto* facility = qobject_cast<Tfacileditfrm*>(&dialog);
    ASSERT_NE(facility, nullptr) << "expected the Facility dialog";
    // An empty name means the user cancels, and reject closes the dialog with nothing saved.
    if (name.isEmpty()) {
        facility->reject();
        return;
    }
    facility->Name1->setText(name);
    facility->Name2->setText(QStringLiteral("North Course"));
    facility->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
}

TEST(MainWindowGate, NoFacilityOpensTheDialogThenAsksAndCancelsOnNo)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    // The template database has no facility name, so every area command meets the gate.
    ASSERT_EQ(clubHasName(main.dm()), false);

    PromptScript script;
    script.onModal = [](QDialog& dialog) { answerFacilityDialog(dialog, QString()); };
    script.answers = {false};
    main->But4Click();
    EXPECT_EQ(script.modalCount, 1);
    EXPECT_EQ(script.shown, QStringList({kQuestion}));
    EXPECT_TRUE(main->areaScreens().isEmpty()) << "the area stays closed";
    EXPECT_FALSE(main->switches.facility_confirmed);

    // The next command asks again; a Yes reopens the dialog, and a name lets the command go on.
    int openings = 0;
    script.shown.clear();
    script.answers = {true};
    // The first opening cancels and the second names the club, so exactly one question comes
    // between them.
    script.onModal = [&openings](QDialog& dialog) {
        answerFacilityDialog(dialog, ++openings == 1 ? QString() : QStringLiteral("Lakeside Club"));
    };
    main->HelpBClick();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(script.shown, QStringList({kQuestion}));
    EXPECT_TRUE(main->switches.facility_confirmed);
    ASSERT_EQ(main->areaScreens().size(), 1);
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 1")).toString(),
              QStringLiteral("Lakeside Club"));
    // The saved name also reaches the main window's ClubName1 label.
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("ClubName1"))->text(), QStringLiteral("Lakeside Club"));

    // No further command asks in this run.
    main->areaScreens().first()->close();
    main->But4Click();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(script.shown.size(), 1);
    ASSERT_EQ(main->areaScreens().size(), 1);
    // With the gate confirmed earlier in the run, But4Click opens a TMaintenFrm screen with no
    // dialog or question.
    EXPECT_NE(qobject_cast<TMaintenFrm*>(main->areaScreens().first()), nullptr);
}

TEST(MainWindowGate, AboutNeverRunsTheGate)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    PromptScript script;
    QString version;
    script.onModal = [&version](QDialog& dialog) {
        auto* about = qobject_cast<TAboutForm*>(&dialog);
        ASSERT_NE(about, nullptr);
        version = about->VersionLabel->text();
        about->accept();
    };
    main->But5Click();
    EXPECT_EQ(script.modalCount, 1);
    EXPECT_TRUE(script.shown.isEmpty());
    EXPECT_FALSE(main->switches.facility_confirmed);
    // The About dialog's label is "Version " followed by the main window's version string.
    EXPECT_EQ(version, QStringLiteral("Version ") + main->version);
}

// A stand-in screen factory: counts what the command opened.
struct OpenedAreas
{
    // Registers a factory for each area that records the area and returns an empty widget in the
    // host, so no real screen is built.
    explicit OpenedAreas(std::initializer_list<Area> areas) : m_areas(areas)
    {
        for (Area area : m_areas)
            registerArea(area, [this, area](ScreenContext&, QWidget* host) {
                opened << area;
                return new QWidget(host);
            });
    }
    // Resets each area to an empty factory, so the registry keeps no lambda that captures this
    // destroyed object.
    ~OpenedAreas()
    {
        for (Area area : m_areas)
            registerArea(area, {});
    }
    QList<Area> opened;

private:
    QList<Area> m_areas;
};

// cancelShown, when given, records whether Cancel was visible at the moment the dialog was
// answered.
void answerAttention(QDialog& dialog, bool ok, bool* cancelShown = nullptr)
{
    auto* warn = qobject_cast<TWarnFrm*>(&dialog);
    ASSERT_NE(warn, nullptr) << "expected the Attention dialog";
    if (cancelShown)
        *cancelShown = !warn->CancelBtn->isHidden();
    (ok ? warn->OKBtn : warn->CancelBtn)->click();
}

TEST(MainWindowGate, TournamentsWithoutACourseOffersTheCourseEditor)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    ASSERT_TRUE(saveClubNames(main.dm(), QStringLiteral("Club"), QString()));
    OpenedAreas areas{Area::Tournaments, Area::CourseEditor};

    PromptScript script;
    script.onModal = [](QDialog& dialog) { answerAttention(dialog, false); };
    main->But1Click();
    EXPECT_TRUE(areas.opened.isEmpty()) << "Cancel leaves the main window as it was";

    script.onModal = [](QDialog& dialog) { answerAttention(dialog, true); };
    main->But1Click();
    EXPECT_EQ(areas.opened, QList<Area>({Area::CourseEditor}));

    // With a course present, the third click opens tournaments directly, so modalCount stays at
    // the two Attention dialogs.
    main.exec(QStringLiteral("INSERT INTO COURSE (ID, NAME) VALUES (1, 'Old Course')"));
    script.onModal = nullptr;
    main->But1Click();
    EXPECT_EQ(areas.opened, QList<Area>({Area::CourseEditor, Area::Tournaments}));
    EXPECT_EQ(script.modalCount, 2);
}

TEST(MainWindowGate, LeaguesWithoutMembersAnnouncesWithOnlyOK)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    ASSERT_TRUE(saveClubNames(main.dm(), QStringLiteral("Club"), QString()));
    OpenedAreas areas{Area::Leagues};
    // The test's own TWarnFrm is set as the shared WarnFrm, so its Cancel button can be inspected
    // after the dialog closes.
    TWarnFrm shared(main.form.get());
    WarnFrm = &shared;

    PromptScript script;
    bool cancelShown = true;
    script.onModal = [&cancelShown](QDialog& dialog) { answerAttention(dialog, true, &cancelShown); };
    main->But10Click();
    EXPECT_FALSE(cancelShown);
    EXPECT_TRUE(areas.opened.isEmpty());
    EXPECT_FALSE(shared.CancelBtn->isHidden()) << "the next caller sees Cancel again";

    main.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (1, 'SMITH, JOHN')"));
    main->But10Click();
    EXPECT_EQ(areas.opened, QList<Area>({Area::Leagues}));
    // Clears the global pointer before shared goes out of scope.
    WarnFrm = nullptr;
}

} // namespace
