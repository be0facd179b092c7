#include "setup/formats/THFrmFrm.h"

#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace pinvale {

namespace {

const QDate kDay(2026, 8, 1);

// A two-player main event whose round 1 is Custom, as the editor hands it over.
class PerHoleScreen : public ::testing::Test
{
protected:
    PerHoleScreen()
    {
        TournamentFields& f = tournament.state;
        f.plyfld = kDay;
        f.plyfldno = 0;
        f.tourn_no = 0;
        f.hfrndno = 1;
        f.frn = 1;
        f.start_round = 1;
        f.playersPerTeam = 2;
        f.LB_Event = "Member Guest";
        f.LB_Gme = "Better Ball";
        f.enblcust = true;
        harness.context().setCurrentTournament(&tournament);
    }

    THFrmFrm& open()
    {
        screen = &harness.open<THFrmFrm>();
        return *screen;
    }

    // A control of the screen opened last (screens closed before may still wait for their release).
    template <class Control> Control* control(const QString& name)
    {
        auto* found = screen->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QComboBox* format(int hole) { return control<QComboBox>(QString("F_H%1").arg(hole)); }

    // Chooses a format as the user does; the copy dialog answers with `spin`.
    void choose(int hole, int index, int spin = 1)
    {
        harness.prompts().onModal = [spin](QDialog& dialog) {
            dialog.findChild<QSpinBox*>("HoleSpin")->setValue(spin);
            dialog.accept();
        };
        format(hole)->setCurrentIndex(index);
        emit format(hole)->activated(index);
    }

    QList<QVariantMap> formatRows()
    {
        return test::rows(harness.database(), "SELECT * FROM FORMAT WHERE PLYFLD = ?", {kDay});
    }

    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    THFrmFrm* screen = nullptr;
};

// A front-nine round: hole 1 copied to 2..9 by the spin, the nine stored on both nines, the editor told.
TEST_F(PerHoleScreen, FrontNineRoundStoresItsNineTwice)
{
    tournament.state.nineHoleRounds = true;
    auto& shown = open();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Front Nine Round");
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Member Guest : Better Ball : Round # 1");
    EXPECT_FALSE(control<QGroupBox>("BackNine")->isEnabled());
    EXPECT_EQ(format(1)->count(), formatList(2).size() - 1);
    harness.savePng("per-hole-front-nine");

    choose(1, 2, 18); // spin 18 from hole 1 of a front nine: holes 2..9
    choose(5, 0);
    for (int h = 1; h <= 9; ++h)
        EXPECT_EQ(shown.session()->hole(h).formatIndex, h == 5 ? 0 : 2) << h;
    EXPECT_EQ(shown.session()->hole(10).formatIndex, -1);

    control<QPushButton>("BitBtn1")->click();
    const auto rows = formatRows();
    ASSERT_EQ(rows.size(), 1);
    for (int h = 1; h <= 9; ++h)
        EXPECT_EQ(rows[0][QString("HOLE%1").arg(h)], rows[0][QString("HOLE%1").arg(h + 9)]) << h;
    EXPECT_EQ(rows[0]["HOLE5"].toInt(), CalcFmt(2000, 0, 0, false));
    EXPECT_TRUE(tournament.calls.contains("perHoleFormatClosed stored"));
}

// A hole left without a format: nothing stored, nothing deleted; the editor keeps Custom only when a row exists.
TEST_F(PerHoleScreen, InvalidFormatsStoreNothingAndDeleteNothing)
{
    open();
    choose(1, 1, 9); // holes 1..9
    choose(18, 3);
    control<QPushButton>("BitBtn1")->click();
    ASSERT_EQ(formatRows().size(), 0);
    EXPECT_EQ(harness.prompts().shown.filter("Invalid Formats. Cannot Save").size(), 1);
    EXPECT_TRUE(tournament.calls.contains("perHoleFormatClosed none"));

    // Stored once, then cleared and left: the stored row stays and so does the editor's choice.
    tournament.calls.clear();
    auto& second = open();
    choose(1, 1, 18);
    control<QPushButton>("BitBtn1")->click();
    ASSERT_EQ(formatRows().size(), 1);
    auto& third = open();
    EXPECT_EQ(third.session()->hole(18).formatIndex, 1);
    control<QPushButton>("ClrBut")->click();
    EXPECT_EQ(third.session()->hole(18).formatIndex, -1);
    control<QPushButton>("BitBtn1")->click();
    const auto rows = formatRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["HOLE18"].toInt(), CalcFmt(2000, 1, 0, false));
    EXPECT_EQ(tournament.calls, QStringList({"perHoleFormatClosed stored", "perHoleFormatClosed stored"}));
    (void)second;
}

// Scores exist: the formats show read-only with the notice, and closing stores nothing.
TEST_F(PerHoleScreen, WithScoresTheFormatsAreReadOnly)
{
    QVariantList values{kDay, 0, 0, 1};
    for (int h = 1; h <= 18; ++h)
        values << CalcFmt(2000, h <= 9 ? 1 : 4, h <= 9 ? 0 : 2, false);
    QStringList marks(22, "?");
    test::run(harness.database(),
              "INSERT INTO FORMAT (PLYFLD, PLYFLDNO, TOURN_NO, RNDNO, HOLE1, HOLE2, HOLE3, HOLE4, HOLE5, HOLE6, HOLE7, "
              "HOLE8, HOLE9, HOLE10, HOLE11, HOLE12, HOLE13, HOLE14, HOLE15, HOLE16, HOLE17, HOLE18) VALUES (" +
                  marks.join(",") + ")",
              values);
    tournament.state.enblcust = false;
    auto& shown = open();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "18 Hole Round -- Already scores, cannot change formats");
    EXPECT_FALSE(control<QGroupBox>("FrontNine")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("ClrBut")->isEnabled());
    EXPECT_EQ(format(12)->currentIndex(), 4);
    EXPECT_EQ(shown.session()->hole(12).pointsShown, control<QComboBox>("P_H12")->isVisibleTo(&shown));

    test::run(harness.database(), "CREATE EXCEPTION TEST_REFUSAL 'refused by the test'");
    harness.dm().commitRetaining();
    test::run(harness.database(),
              "CREATE TRIGGER TEST_REFUSE FOR FORMAT ACTIVE BEFORE UPDATE OR INSERT OR DELETE POSITION 0 AS "
              "BEGIN EXCEPTION TEST_REFUSAL; END");
    harness.dm().commitRetaining();
    control<QPushButton>("BitBtn1")->click();
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
    EXPECT_TRUE(tournament.calls.contains("perHoleFormatClosed stored"));
}

// A refused save is shown and the screen stays open with the choices; no row appears.
TEST_F(PerHoleScreen, RefusedSaveKeepsTheScreenOpen)
{
    test::run(harness.database(), "CREATE EXCEPTION TEST_REFUSAL 'refused by the test'");
    harness.dm().commitRetaining();
    test::run(harness.database(), "CREATE TRIGGER TEST_REFUSE FOR FORMAT ACTIVE BEFORE INSERT POSITION 0 AS "
                                  "BEGIN EXCEPTION TEST_REFUSAL; END");
    harness.dm().commitRetaining();
    auto& shown = open();
    choose(1, 1, 18);
    control<QPushButton>("BitBtn1")->click();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors[0].contains("refused by the test"));
    EXPECT_TRUE(formatRows().isEmpty());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.session()->hole(18).formatIndex, 1);
    EXPECT_TRUE(tournament.calls.isEmpty());
}

// A secondary game reads the main event's stored nine-hole settings.
TEST_F(PerHoleScreen, SecondaryGamePlaysTheMainEventsNines)
{
    test::run(harness.database(),
              "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, NINER, F_OR_B2) VALUES (?, 0, 0, 'Cup', 1, 1)",
              {kDay});
    tournament.state.tourn_no = 1;
    tournament.state.hfrndno = 2;
    tournament.state.start_round = 2;
    auto& shown = open();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Back Nine Round");
    EXPECT_FALSE(control<QGroupBox>("FrontNine")->isEnabled());
    choose(12, 0, 18);
    EXPECT_EQ(shown.session()->hole(18).formatIndex, 0);
    EXPECT_EQ(shown.session()->hole(11).formatIndex, -1);
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Member Guest : Better Ball : Round # 1");
}

} // namespace

} // namespace pinvale
