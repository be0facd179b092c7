// "Show on the club network" on the leader board's settings page: ticked, the board is served on the port typed,
// the settings name the address, and the board page carries a QR code of it that a reader decodes; unticked, the
// serving stops and the code goes.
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

class BoardOnNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildWebBoardField(harness.database(), &error, 16)) << error.toStdString();
        board = std::make_unique<TLBMFrm>(harness.context(), 0);
        board->show();
        settle();
    }

    template <class Control>
    Control* control(const QString& name)
    {
        auto* found = board->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    ScreenHarness harness;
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

    ASSERT_TRUE(clickOn(control<QCheckBox>(QStringLiteral("DispFacSpon"))));
    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button4"))));
    ASSERT_EQ(board->cycle().page(), BoardPageShown::Board);
    auto* code = control<QLabel>(QStringLiteral("WebCode"));
    ASSERT_TRUE(code->isVisible());
    const QRect corner = code->geometry();
    const QWidget* page = code->parentWidget();
    EXPECT_GE(corner.left(), page->width() / 2);
    EXPECT_GE(corner.top(), page->height() / 2) << "bottom right, away from the leaders";
    const QImage shown = board->grab().toImage();
    if (const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !folder.isEmpty())
        shown.save(folder + QStringLiteral("/board-web-code.png"), "PNG");
    EXPECT_EQ(decoded(shown), url);

    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button2")))); // back to the settings
    ASSERT_TRUE(clickOn(on));
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(port->isEnabled());
    EXPECT_EQ(get(chosen, "/").status, 0) << "no longer served";
    EXPECT_FALSE(code->isVisibleTo(page));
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
