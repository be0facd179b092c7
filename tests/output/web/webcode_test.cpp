// "Show on the club network" on the leader board's settings page: ticked, the board is served on the port typed,
// the settings name the address, and the board's pages carry a QR code of it that a reader decodes, hiding none of
// their rows and texts; unticked, the serving stops and the code goes. The choice, its port and the address
// pinvale.ini names are kept across a restart of the program.
#include "core/util/IniSettings.h"
#include "output/board/TLBMFrm.h"
#include "output/web/BoardWebService.h"
#include "tests/output/web/HttpExchange.h"
#include "tests/output/web/WebBoardField.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

using namespace pinvale::test;

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, 0) ? probe.serverPort() : 0;
}

// What zbarimg reads off a picture (empty when it finds no code).
QString decoded(const QImage& picture)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    EXPECT_FALSE(zbarimg.isEmpty()) << "zbar-tools is not installed (scripts/deps.sh installs it)";
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("board.png"));
    EXPECT_TRUE(picture.save(file, "PNG"));
    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    EXPECT_TRUE(reader.waitForFinished(30000));
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

// The code on the page the board shows stands clear of every row, title and text of it (the backdrop picture
// aside), and a reader decodes the address off the window.
void expectCodeHidesNothing(TLBMFrm& board, const QString& url)
{
    auto* code = board.findChild<QLabel*>(QStringLiteral("WebCode"));
    ASSERT_TRUE(code);
    const QWidget* page = board.findChild<QStackedWidget*>(QStringLiteral("PCtrl"))->currentWidget();
    SCOPED_TRACE(page->objectName().toStdString());
    ASSERT_TRUE(code->isVisible());
    int checked = 0;
    for (const QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!part->isVisible() || part->objectName() == QStringLiteral("Image2"))
            continue;
        const QRect at(part->mapTo(&board, QPoint(0, 0)), part->size());
        EXPECT_FALSE(at.intersects(code->geometry()))
            << part->objectName().toStdString() << " lies under the code";
        ++checked;
    }
    EXPECT_GT(checked, 1);
    EXPECT_EQ(decoded(board.grab().toImage()), url);
}

QString iniValue(const char* key)
{
    return openIniSettings()->value(QString::fromLatin1(key)).toString();
}

class BoardOnNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildWebBoardField(harness.database(), &error, 16)) << error.toStdString();
        startProgramService();
        openBoard();
    }

    // As the program's start makes its service: serving from the start when pinvale.ini says so.
    void startProgramService()
    {
        service = web::boardWebForProgram(harness.context());
        harness.context().addService(service.get());
    }

    void openBoard()
    {
        board = std::make_unique<TLBMFrm>(harness.context(), 0);
        board->show();
        settle();
    }

    // The program closed and started again on this machine.
    void restart()
    {
        board.reset();
        service.reset();
        startProgramService();
        settle();
        openBoard();
    }

    template <class Control>
    Control* control(const QString& name)
    {
        auto* found = board->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    ScreenHarness harness;
    std::unique_ptr<web::BoardWebService> service;
    std::unique_ptr<TLBMFrm> board;
};

TEST_F(BoardOnNetwork, TickedTheBoardIsServedAndItsPageCarriesACodeOfTheAddress)
{
    auto* on = control<QCheckBox>(QStringLiteral("WebOn"));
    auto* port = control<QSpinBox>(QStringLiteral("WebPort"));
    auto* address = control<QLabel>(QStringLiteral("WebAddress"));
    EXPECT_FALSE(on->isChecked()) << "off until ticked";
    EXPECT_EQ(port->value(), 8080);
    const quint16 chosen = freePort();
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(typeValue(port, QString::number(chosen)));
    ASSERT_TRUE(clickOn(on));
    ASSERT_TRUE(on->isChecked());
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join(u'|').toStdString();
    const QString url = web::webAddress(QHostAddress::Any, chosen);
    EXPECT_TRUE(address->text().contains(url)) << address->text().toStdString();
    EXPECT_FALSE(port->isEnabled()) << "the port is kept while serving";
    EXPECT_EQ(get(chosen, "/").status, 200);
    const HttpAnswer json = get(chosen, "/board.json");
    EXPECT_EQ(json.status, 200);
    EXPECT_TRUE(json.body.contains("Bench Open")) << "the tournament the board chose";

    // The club's page first, then each page of the cycle until it starts over.
    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button4"))));
    ASSERT_EQ(board->cycle().page(), BoardPageShown::Splash);
    expectCodeHidesNothing(*board, url);
    auto* code = control<QLabel>(QStringLiteral("WebCode"));
    const QRect corner = code->geometry();
    EXPECT_GE(corner.left(), board->width() / 2);
    EXPECT_GE(corner.top(), board->height() / 2) << "bottom right, away from the leaders";
    auto* title = control<QLabel>(QStringLiteral("NM1_lab"));
    QStringList titles;
    QString last;
    for (int tick = 0; tick < 200000 && board->cycle().timerOn(); ++tick) {
        board->cycle().tick();
        if (board->cycle().page() != BoardPageShown::Board || title->text() == last)
            continue;
        last = title->text();
        if (titles.contains(last))
            break; // started over
        titles << last;
        expectCodeHidesNothing(*board, url);
        if (titles.size() == 1)
            if (const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !folder.isEmpty())
                board->grab().save(folder + QStringLiteral("/board-web-code.png"), "PNG");
    }
    EXPECT_GE(titles.size(), 2) << titles.join(u'|').toStdString();

    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button2")))); // back to the settings
    ASSERT_TRUE(clickOn(on));
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(port->isEnabled());
    EXPECT_EQ(get(chosen, "/").status, 0) << "no longer served";
    EXPECT_FALSE(code->isVisible());
}

// Ticked, the board is served again after the program starts again, on the same port; unticked, it is not.
TEST_F(BoardOnNetwork, TheChoiceAndItsPortAreKeptAcrossARestart)
{
    const quint16 chosen = freePort();
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(typeValue(control<QSpinBox>(QStringLiteral("WebPort")), QString::number(chosen)));
    ASSERT_TRUE(clickOn(control<QCheckBox>(QStringLiteral("WebOn"))));
    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button5")))); // Exit
    restart();
    auto* on = control<QCheckBox>(QStringLiteral("WebOn"));
    EXPECT_TRUE(on->isChecked()) << "still shown on the club network";
    EXPECT_EQ(control<QSpinBox>(QStringLiteral("WebPort"))->value(), chosen);
    EXPECT_EQ(get(chosen, "/").status, 200);

    ASSERT_TRUE(clickOn(on));
    restart();
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("WebOn"))->isChecked());
    EXPECT_EQ(get(chosen, "/").status, 0);
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join(u'|').toStdString();
}

// The machine set up to serve on one address: unticking and ticking the box serves there again, and pinvale.ini
// keeps naming it.
TEST_F(BoardOnNetwork, TheAddressNamedInTheSettingsFileIsKeptWhenTheBoxIsUntickedAndTicked)
{
    const quint16 chosen = freePort();
    ASSERT_NE(chosen, 0);
    {
        const auto ini = openIniSettings();
        ini->setValue(QStringLiteral("web/port"), QString::number(chosen));
        ini->setValue(QStringLiteral("web/bind"), QStringLiteral("127.0.0.2"));
        ASSERT_TRUE(writeIniSettings(*ini));
    }
    restart();
    auto* on = control<QCheckBox>(QStringLiteral("WebOn"));
    auto* address = control<QLabel>(QStringLiteral("WebAddress"));
    ASSERT_TRUE(on->isChecked());
    const QString url = QStringLiteral("http://127.0.0.2:%1/").arg(chosen);
    EXPECT_TRUE(address->text().contains(url)) << address->text().toStdString();

    ASSERT_TRUE(clickOn(on));
    ASSERT_FALSE(on->isChecked());
    ASSERT_TRUE(clickOn(on));
    ASSERT_TRUE(on->isChecked());
    EXPECT_TRUE(address->text().contains(url)) << address->text().toStdString();
    EXPECT_EQ(iniValue("web/bind"), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(iniValue("web/port"), QString::number(chosen));
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join(u'|').toStdString();
}

TEST_F(BoardOnNetwork, APortInUseIsToldAndTheBoxStaysUnticked)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    auto* on = control<QCheckBox>(QStringLiteral("WebOn"));
    ASSERT_TRUE(typeValue(control<QSpinBox>(QStringLiteral("WebPort")), QString::number(taken.serverPort())));
    ASSERT_TRUE(clickOn(on));
    EXPECT_FALSE(on->isChecked());
    ASSERT_EQ(harness.prompts().shown.size(), 1);
    EXPECT_TRUE(harness.prompts().shown.front().contains(QString::number(taken.serverPort())));
}

struct IniCase
{
    const char* name;
    const char* port;
    const char* bind;
    bool serves;
    quint16 expectedPort = 0;
    const char* expectedBind = nullptr;
    const char* problemKey = nullptr;
};

TEST(WebServingFromIni, WebPortSwitchesItOnAndABadValueIsNamed)
{
    const std::vector<IniCase> cases{
        {"no key", nullptr, nullptr, false},
        {"a port", "8090", nullptr, true, 8090, "0.0.0.0"},
        {"a port and an address", "80", "192.168.1.20", true, 80, "192.168.1.20"},
        {"no number", "eighty", nullptr, false, 0, nullptr, "web/port"},
        {"out of range", "70000", nullptr, false, 0, nullptr, "web/port"},
        {"no address", "8080", "clubhouse", false, 0, nullptr, "web/bind"},
    };
    for (const IniCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QSettings ini(folder.filePath(QStringLiteral("pinvale.ini")), QSettings::IniFormat);
        if (c.port)
            ini.setValue(QStringLiteral("web/port"), QString::fromLatin1(c.port));
        if (c.bind)
            ini.setValue(QStringLiteral("web/bind"), QString::fromLatin1(c.bind));
        QString problem;
        const auto serving = web::webServingFromIni(ini, &problem);
        EXPECT_EQ(serving.has_value(), c.serves);
        if (serving) {
            EXPECT_EQ(serving->port, c.expectedPort);
            EXPECT_EQ(serving->bind.toString(), QString::fromLatin1(c.expectedBind));
        }
        EXPECT_EQ(problem.contains(QString::fromLatin1(c.problemKey ? c.problemKey : "\x01")), c.problemKey != nullptr)
            << problem.toStdString();
    }
}

} // namespace
} // namespace pinvale::board
