// "Scoring code" on the tee sheet's print tabs: each group's cards and cart signs carry a QR code of the address its
// phones open, and a reader decodes off the printed PDF exactly its own group's address; without the board on the
// club network or with the round closed to phones the print is refused with the reason and nothing is printed.
#include "scoring/phones/PhoneKeys.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/ScoringCodes.h"
#include "teesheet/signs/SignReports.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "tests/scoring/phones/PhoneField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace pinvale::test {
namespace {

using phone_field::tournament;

const QString kClub = QStringLiteral("http://192.0.2.41:8085/");
constexpr int kToolTimeoutMs = 60000; // pdftoppm and zbarimg on a busy machine

QString tool(const char* name)
{
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(found.isEmpty()) << name << " is not installed (scripts/deps.sh installs it)";
    return found;
}

// Every code a reader finds on each page of a PDF, page by page.
std::vector<QStringList> codesOnPages(const QString& pdf)
{
    QTemporaryDir folder;
    QProcess render;
    render.start(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                    folder.filePath(QStringLiteral("page"))});
    EXPECT_TRUE(render.waitForFinished(kToolTimeoutMs));
    QDir pages(folder.path());
    std::vector<QStringList> found;
    for (const QString& page : pages.entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
        QProcess reader;
        reader.start(tool("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), pages.filePath(page)});
        EXPECT_TRUE(reader.waitForFinished(kToolTimeoutMs));
        found.push_back(QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts));
    }
    return found;
}

struct ScoringCodes : testing::Test
{
    ScreenHarness harness;
    FakeCurrentTournament current;
    QTemporaryDir folder;
    int previews = 0;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(phone_field::buildTeamField(harness.database(), &error)) << error.toStdString();
        current.state.plyfld = phone_field::kPf;
        current.state.plyfldno = phone_field::kPfn;
        current.state.LB_Event = QStringLiteral("Phones Open");
        current.state.main_rnds = 2;
        current.state.playersPerTeam = 4;
        current.state.main_ppt = 4;
        current.state.ttrndno = 1;
        harness.context().setCurrentTournament(&current);
        harness.context().clubAddress = [] { return kClub; };
        teesheet::registerCardReports();
        teesheet::registerSignReports();
        // The preview saves what it shows as a PDF, by its own Save button.
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            ++previews;
            preview.resize(900, 700);
            preview.show();
            harness.prompts().files = {pdf()};
            EXPECT_TRUE(clickOn(preview.findChild<QPushButton*>(QStringLiteral("saveButton"))));
        };
    }
    void TearDown() override
    {
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    QString pdf() const { return folder.filePath(QStringLiteral("print-%1.pdf").arg(previews)); }

    std::vector<scoring::PhoneGroup> openRound()
    {
        scoring::PhoneKeys keys(harness.dm());
        QString error;
        EXPECT_TRUE(keys.open(tournament(), 1, &error)) << error.toStdString();
        return keys.groups(tournament(), 1).value_or(std::vector<scoring::PhoneGroup>{});
    }

    QWidget* control(const char* name) { return harness.control<QWidget>(QString::fromLatin1(name)); }

    void showTab(const QString& caption)
    {
        auto* pages = harness.control<QTabWidget>("PageControl1");
        QTabBar* bar = pages->tabBar();
        for (int k = 0; k < bar->count(); ++k)
            if (bar->tabText(k) == caption)
                ASSERT_TRUE(clickOn(bar, bar->tabRect(k).center()));
        ASSERT_EQ(pages->tabText(pages->currentIndex()), caption);
    }

    void chooseCardType(const QString& type)
    {
        auto* box = harness.control<QComboBox>("CardTypeBox");
        ASSERT_TRUE(choose(box, type));
        ASSERT_EQ(box->currentText(), type);
    }

    // Prints the tab's whole range and gives back the PDF saved (empty when nothing was printed).
    QString printAll(const char* range, const char* print)
    {
        EXPECT_TRUE(clickOn(control(range)));
        const int before = previews;
        EXPECT_TRUE(clickOn(control(print)));
        if (previews == before)
            return {};
        // Kept for a look where the screenshots go.
        const QString screens = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (!screens.isEmpty())
            QFile::copy(pdf(), QDir(screens).filePath(QStringLiteral("scoring-code-%1-%2.pdf")
                                                           .arg(QString::fromLatin1(print))
                                                           .arg(previews)));
        return pdf();
    }
};

// The codes a reader finds on each page are the addresses of the groups printed there (by their places in the
// round's groups), and no other.
void expectGroupsCodes(const QString& pdf, const std::vector<scoring::PhoneGroup>& groups,
                       const std::vector<std::vector<std::size_t>>& groupsByPage)
{
    ASSERT_FALSE(pdf.isEmpty()) << "nothing was printed";
    const std::vector<QStringList> pages = codesOnPages(pdf);
    ASSERT_EQ(pages.size(), groupsByPage.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::set<QString> expected;
        for (const std::size_t g : groupsByPage[p])
            expected.insert(QStringLiteral("http://192.0.2.41:8085") + groups[g].path());
        EXPECT_EQ(std::set<QString>(pages[p].begin(), pages[p].end()), expected) << "page " << p + 1;
    }
}

TEST_F(ScoringCodes, EveryCardTypeAndTheCartSignsCarryEachGroupsOwnAddress)
{
    const std::vector<scoring::PhoneGroup> groups = openRound();
    ASSERT_EQ(groups.size(), 4u);
    harness.open<TTTFrm>();
    showTab(QStringLiteral("Score Cards"));
    ASSERT_TRUE(clickOn(control("CardScoringCodeCB")));
    const std::vector<std::vector<std::size_t>> cardEach{{0}, {1}, {2}, {3}}, twoCards{{0, 1}, {2, 3}};
    const struct
    {
        const char* type;
        const std::vector<std::vector<std::size_t>>& pages;
    } types[] = {
        {"Custom", cardEach},
        {"2 per blank 8/11 landscape", twoCards},
        {"2 per blank 8/11 portrait", twoCards},
    };
    for (const auto& type : types) {
        SCOPED_TRACE(type.type);
        chooseCardType(QString::fromLatin1(type.type));
        expectGroupsCodes(printAll("CardRange0", "CardPrintBtn"), groups, type.pages);
    }
    showTab(QStringLiteral("Cart Signs"));
    ASSERT_TRUE(clickOn(control("SignScoringCodeCB")));
    SCOPED_TRACE("cart signs");
    // Two players to a cart: each group's two signs share a sheet.
    expectGroupsCodes(printAll("SignRange0", "SignPrintBtn"), groups, cardEach);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join(u'|').toStdString();
}

// One player a team, two to a tee time: the PGA card of each pair carries the code of the group it starts in.
TEST_F(ScoringCodes, ThePgaCardOfEachPlayerCarriesHisGroupsAddress)
{
    QString error;
    ASSERT_TRUE(harness.dm().exec(QStringLiteral("DELETE FROM SCORES"), {}, &error)) << error.toStdString();
    ASSERT_TRUE(phone_field::buildIndividualField(harness.database(), &error, 4)) << error.toStdString();
    current.state.playersPerTeam = 1;
    current.state.main_ppt = 1;
    const std::vector<scoring::PhoneGroup> groups = openRound();
    ASSERT_EQ(groups.size(), 2u);
    harness.open<TTTFrm>();
    showTab(QStringLiteral("Score Cards"));
    ASSERT_TRUE(clickOn(control("CardScoringCodeCB")));
    chooseCardType(QStringLiteral("PGA Indiv / Pair"));
    const QString pdf = printAll("CardRange0", "CardPrintBtn");
    harness.savePng(QStringLiteral("scoring-code-pga-tab"));
    expectGroupsCodes(pdf, groups, {{0}, {1}});
}

TEST_F(ScoringCodes, UntickedNoCodeIsPrinted)
{
    openRound();
    harness.open<TTTFrm>();
    showTab(QStringLiteral("Cart Signs"));
    const QString printed = printAll("SignRange0", "SignPrintBtn");
    ASSERT_FALSE(printed.isEmpty());
    for (const QStringList& page : codesOnPages(printed))
        EXPECT_TRUE(page.isEmpty()) << page.join(u' ').toStdString();
}

TEST_F(ScoringCodes, WithoutTheNetworkOrWithTheRoundClosedThePrintIsRefusedWithTheReason)
{
    const struct
    {
        bool serving, open;
        const char* reason;
    } cases[] = {
        {false, true, "need the leader board on the club network"},
        {true, false, "Round 1 is not open to phones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        harness.context().clubAddress = [serving = c.serving] { return serving ? kClub : QString(); };
        scoring::PhoneKeys keys(harness.dm());
        ASSERT_TRUE(c.open ? keys.open(tournament(), 1) : keys.close(tournament(), 1));
        auto& sheet = harness.open<TTTFrm>();
        showTab(QStringLiteral("Score Cards"));
        ASSERT_TRUE(clickOn(control("CardScoringCodeCB")));
        harness.prompts().errors.clear();
        EXPECT_TRUE(printAll("CardRange0", "CardPrintBtn").isEmpty()) << "nothing is printed";
        ASSERT_EQ(harness.prompts().errors.size(), 1);
        EXPECT_TRUE(harness.prompts().errors.front().contains(QString::fromLatin1(c.reason)))
            << harness.prompts().errors.front().toStdString();
        sheet.close();
        delete &sheet;
    }
}

// The addresses by team: each team of a group opens that group's address, under the club's address however it is
// written; a round closed again gives none.
TEST(ScoringLinks, EachTeamOpensItsGroupsAddress)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildIndividualField(db, &error, 6)) << error.toStdString();
    scoring::PhoneKeys keys(db.dm());
    ASSERT_TRUE(keys.open(tournament(), 1, &error)) << error.toStdString();
    const auto groups = keys.groups(tournament(), 1);
    ASSERT_TRUE(groups);
    for (const QString& club : {QStringLiteral("http://10.0.0.5:8080/"), QStringLiteral("http://10.0.0.5:8080"),
                                QStringLiteral("http://10.0.0.5:8080//")}) {
        const auto links = teesheet::scoringLinks(db.dm(), tournament(), 1, club, &error);
        ASSERT_TRUE(links) << error.toStdString();
        std::size_t teams = 0;
        for (const scoring::PhoneGroup& group : *groups)
            for (const int team : group.teams) {
                ++teams;
                EXPECT_EQ(links->at(team), QStringLiteral("http://10.0.0.5:8080") + group.path()) << team;
            }
        EXPECT_EQ(links->size(), teams);
    }
    EXPECT_FALSE(teesheet::scoringLinks(db.dm(), tournament(), 2, QStringLiteral("http://10.0.0.5:8080/"), &error))
        << "round 2 is not open";
    ASSERT_TRUE(keys.close(tournament(), 1));
    EXPECT_FALSE(teesheet::scoringLinks(db.dm(), tournament(), 1, QStringLiteral("http://10.0.0.5:8080/"), &error));
}

} // namespace
} // namespace pinvale::test
