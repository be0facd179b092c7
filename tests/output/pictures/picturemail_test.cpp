// The printing dialog's e-mail step against a local SMTP server on 127.0.0.1: who gets the pictures, what is
// attached, and what the user is told when it fails.
#include "CatalogueFake.h"

#include "core/util/IniSettings.h"
#include "core/util/WidgetPrompts.h"
#include "output/pictures/LeaderBoardCommands.h"
#include "output/pictures/LeaderBoardPictures.h"
#include "output/pictures/PictureMail.h"
#include "output/printing/LeaderBoardPageHooks.h"
#include "output/printing/PrintingScreens.h"
#include "scoring/results/ResultsHooks.h"

#include "tests/core/database/ScoringFixture.h"
#include "tests/support/LocalSmtpServer.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

namespace {

// These values are shared by the SMTP server started once for the suite and by every MailSettings
// the tests build, so login, sender and envelope checks compare against the same strings.
const QString kAccount = QStringLiteral("club@pinvale.test");
const QString kPassword = QStringLiteral("Putt-4-secret");
const QString kRecipient = QStringLiteral("pro@pinvale.test");

// Round 1: members with an address each (one address twice), one without, one whose stored address holds a line
// break; a member entered only in round 2 has an address too.
bool buildMailField(TestDatabase& db)
{
    // One member of the field: the player id, the stored address (a null QVariant writes SQL
    // NULL), and the round of that member's score row.
    struct Member
    {
        int id;
        QVariant address;
        int round;
    };
    // ann's address is stored twice (101 and 106), so envelope checks see whether it is sent once.
    // 103 has none, and 105 scores only in round 2, so round-one lists leave it out. 104's value
    // holds CR LF and a second header line; the tests expect it left out of the envelope but named
    // to the user.
    const Member members[] = {{101, QStringLiteral("ann@club.test"), 1},
                              {102, QStringLiteral("bob@club.test"), 1},
                              {103, QVariant(), 1},
                              {104, QStringLiteral("eve@club.test\r\nBcc: all@else.test"), 1},
                              {105, QStringLiteral("late@club.test"), 2},
                              {106, QStringLiteral("ann@club.test"), 1}};
    for (const Member& m : members) {
        // Each member gets a player row, then its address is set by a separate UPDATE. The first
        // failing statement stops the build, and SetUp's assertion fails.
        if (!insertMember(db, m.id, QStringLiteral("Member %1").arg(m.id), 10.0)
            || !run(db, QStringLiteral("UPDATE PLAYERS SET EMAILADDRESS = ? WHERE ID = ?"), {m.address, m.id}))
            return false;
        ScoreRowSpec s;
        s.plyerid = m.id;
        s.name = QStringLiteral("Member %1").arg(m.id);
        s.rnd = m.round;
        s.net = 1;
        // Using the member id as the team number gives each member an entry of its own.
        s.team = m.id;
        if (!insertScoreRow(db, s))
            return false;
    }
    // The rows are committed before any test reads them. A failed commit makes SetUp fail.
    return db.dm().commitRetaining();
}

class PictureMail : public ::testing::Test
{
protected:
    // The interpreter, certificate and server are made once and shared by every test. If python3
    // with aiosmtpd is missing, or the certificate reports an error, s_server stays null. SetUp
    // then stops at one of its first two assertions before it dereferences s_server.
    static void SetUpTestSuite()
    {
        s_python = pythonWithAiosmtpd();
        s_certificate = std::make_unique<TestCertificate>(makeTestCertificate());
        if (!s_python.isEmpty() && s_certificate->error.isEmpty())
            s_server = std::make_unique<LocalSmtpServer>(s_python, kAccount, kPassword, s_certificate->certFile,
                                                         s_certificate->keyFile);
    }
    static void TearDownTestSuite()
    {
        // The server is released before the certificate it was started with, which is the reverse
        // of creation order.
        s_server.reset();
        s_certificate.reset();
    }

    void SetUp() override
    {
        ASSERT_FALSE(s_python.isEmpty()) << "no python3 with aiosmtpd (Debian package python3-aiosmtpd)";
        ASSERT_TRUE(s_certificate->error.isEmpty()) << s_certificate->error.toStdString();
        ASSERT_EQ(s_server->error(), QString()) << s_server->error().toStdString();
        // Messages left over from an earlier test are drained, so each test's takeMessages returns
        // only its own sends.
        s_server->takeMessages();
        // harness is a fresh member for every test, so each test starts from a newly built field.
        ASSERT_TRUE(buildMailField(harness.database()));
    }

    // The route points at the local server on `port` with the suite's login. caFile names the test
    // certificate so the server is accepted; the refused-certificate test clears it to get the
    // opposite case.
    MailSettings settings(int port) const
    {
        MailSettings m;
        m.server = QStringLiteral("127.0.0.1");
        m.port = port;
        m.user = kAccount;
        m.password = kPassword;
        m.sender = kAccount;
        m.recipient = kRecipient;
        m.caFile = s_certificate->certFile;
        return m;
    }

    // The lambda captures `this` and the port, so the settings are built when the run mails, not
    // when the object is made. The returned object must not be used after the fixture is gone.
    LeaderBoardPictures pictures(int port)
    {
        LeaderBoardPictures made(harness.context());
        made.mailSettings = [this, port] { return settings(port); };
        return made;
    }

    // Inline statics are defined inside the class and live for the whole suite, across every test.
    static inline QString s_python;
    static inline std::unique_ptr<TestCertificate> s_certificate;
    static inline std::unique_ptr<LocalSmtpServer> s_server;

    ScreenHarness harness;
    // Each test gets its own temporary folder, which QTemporaryDir removes when the test ends.
    QTemporaryDir folder;
    const TournamentKey key{kPf, kPfn};
};

TEST_F(PictureMail, ModeSevenSendsEveryGamesPicturesInOneMessageToRoundOnePlayers)
{
    CatalogueFake catalogue;
    // Both games have a finished round, so mode 7 exports both and numbers them 001 and 002 in the
    // picture names.
    catalogue.rows = {{1, 1, 1, 0}, {1, 1, 1, 1}};
    LeaderBoardInput input = gameInput(2, 1, 7);
    input.key = key;
    // The queued path answers the save dialog. With no path queued, the save counts as cancelled
    // and nothing is mailed, as CancelledSaveSendsNothing shows.
    harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
    LeaderBoardPictures run = pictures(s_server->port());
    // The last argument is true, so the mail step runs after saving. The tests in pictures_test
    // pass false and get no mail.
    run.create(input, 0, &catalogue, true);

    const auto messages = s_server->takeMessages();
    ASSERT_EQ(messages.size(), 1u) << harness.prompts().shown.join(u'|').toStdString();
    const QJsonObject& message = messages[0];
    // The main recipient comes first, then each usable round-one address once: ann's duplicate is
    // dropped, 103 has no address, 105 scored only in round 2, and eve's line-break value is not
    // used.
    EXPECT_EQ(jsonStrings(message[u"rcpt_tos"]),
              QStringList({kRecipient, QStringLiteral("ann@club.test"), QStringLiteral("bob@club.test")}));
    const QString raw = message[u"raw"].toString();
    // The players' addresses reach the server only as RCPT TO commands, never as header text in
    // the sent message.
    EXPECT_FALSE(raw.contains(QStringLiteral("ann@club.test"))) << "blind copies stay in the envelope";
    EXPECT_EQ(message[u"headers"].toObject()[u"subject"].toString(), QStringLiteral("Brodmark Pinvale"));
    QStringList attached;
    for (const QJsonValue& part : message[u"parts"].toArray())
        if (!part.toObject()[u"filename"].toString().isEmpty())
            attached << part.toObject()[u"filename"].toString();
    // Attachments follow the order of the exported games, each named with its game number and page
    // 001.
    EXPECT_EQ(attached, QStringList({QStringLiteral("L-Board001001.jpg"), QStringLiteral("L-Board002001.jpg")}));
    EXPECT_TRUE(message[u"parts"].toArray()[0].toObject()[u"text"].toString().contains(QStringLiteral("see attachments")));

    // The last prompt shown is the end message. It reports both the copy and the send, and names
    // the address that was not used.
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    const QString end = harness.prompts().shown.last();
    EXPECT_TRUE(end.contains(QStringLiteral("and sent out to member participants with emails."))) << end.toStdString();
    EXPECT_TRUE(end.contains(QStringLiteral("eve@club.test"))) << "the refused address is named";
}

TEST_F(PictureMail, SwitchOffSendsToTheMainRecipientAndTheSender)
{
    // With the players' blind copies off, the copy goes to the sender account alone, matching
    // blindCopies(..., false, kAccount).
    harness.context().switches().EmailBCCList = false;
    // One small file is written directly so mailPictures runs without making pictures. Its bytes
    // are not a real JPEG, and the send succeeds anyway.
    const QStringList fns{folder.filePath(QStringLiteral("one.jpg"))};
    QFile file(fns.front());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    const PictureMailOutcome outcome = mailPictures(harness.dm(), key, fns, false, settings(s_server->port()));
    ASSERT_TRUE(outcome.sent) << outcome.message.toStdString();
    const auto messages = s_server->takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The envelope holds the main recipient and then the sender account, and no player.
    EXPECT_EQ(jsonStrings(messages[0][u"rcpt_tos"]), QStringList({kRecipient, kAccount}));
}

// "…sent out to member participants with emails" after a send with the players' blind copies switched on, whether or
// not any of them has a usable address; with them switched off, the copies went to the sender alone and it is not
// said.
TEST_F(PictureMail, TheEndSaysSentOutToMembersOnlyWithThePlayersCopiesSwitchedOn)
{
    // Each call queues a save path, makes one mode-6 picture without a catalogue, expects exactly
    // one message, and returns the last prompt shown, or an empty string if none was shown.
    const auto endAfterMail = [this](bool toPlayers) {
        harness.context().switches().EmailBCCList = toPlayers;
        harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
        LeaderBoardInput input = gameInput(2, 1, 6);
        input.key = key;
        LeaderBoardPictures run = pictures(s_server->port());
        run.create(input, 0, nullptr, true);
        EXPECT_EQ(s_server->takeMessages().size(), 1u) << harness.prompts().shown.join(u'|').toStdString();
        return harness.prompts().shown.isEmpty() ? QString() : harness.prompts().shown.last();
    };
    const QString sentOut = QStringLiteral("sent out to member participants");
    // With the switch off, the single message still goes out, but the end message does not claim a
    // send to members.
    EXPECT_FALSE(endAfterMail(false).contains(sentOut)) << "the players' copies switched off";
    // Only 104's line-break value remains. It is not used, so the players' copies reach nobody,
    // yet the end message still says sent out.
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE PLAYERS SET EMAILADDRESS = NULL WHERE ID <> 104")));
    const QString onlyRefused = endAfterMail(true);
    EXPECT_TRUE(onlyRefused.contains(sentOut)) << "sent to those with a usable address, none: "
                                               << onlyRefused.toStdString();
    EXPECT_TRUE(onlyRefused.contains(QStringLiteral("eve@club.test"))) << "the address left out is named";
    EXPECT_TRUE(onlyRefused.contains(QStringLiteral("successfully copied")));
    // One usable address is restored, giving the ordinary case of a send that reaches a member.
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE PLAYERS SET EMAILADDRESS = 'ann@club.test' WHERE ID = 101")));
    EXPECT_TRUE(endAfterMail(true).contains(sentOut));
}

TEST_F(PictureMail, ARefusedCertificateIsNamedWithItsKeyAndNotBlamedOnTheNetwork)
{
    const QStringList fns{folder.filePath(QStringLiteral("one.jpg"))};
    QFile file(fns.front());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    MailSettings untrusted = settings(s_server->port());
    untrusted.caFile.clear(); // the server answers, but its authority is not trusted
    // The failure comes back in the outcome rather than as prompts, so the test reads
    // outcome.message.
    const PictureMailOutcome outcome = mailPictures(harness.dm(), key, fns, false, untrusted);
    ASSERT_FALSE(outcome.sent);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("certificate is not trusted by this machine")))
        << outcome.message.toStdString();
    // The message names the ini key that holds the certificate authority. It ends with the common
    // failure tail but without the network hint used when the server is unreachable.
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("mail/ca_file"))) << outcome.message.toStdString();
    EXPECT_FALSE(outcome.message.contains(QStringLiteral("internet"))) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.endsWith(QStringLiteral(". Report not emailed."))) << outcome.message.toStdString();
    // A refused handshake delivers nothing.
    EXPECT_TRUE(s_server->takeMessages().empty());
}

TEST_F(PictureMail, ServerDownKeepsThePicturesAndSaysSo)
{
    QTcpServer closed;
    // Listening on a free local port and then closing it gives a port where connections are
    // refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    LeaderBoardInput input = gameInput(2, 1, 6);
    input.key = key;
    harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
    LeaderBoardPictures run = pictures(port);
    run.create(input, 0, nullptr, true);
    // The picture is saved before mailing and stays on disk after the mail fails.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 1);
    // Exactly one error box is shown. It ends with the network hint because the connection itself
    // failed.
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().endsWith(
        QStringLiteral(". Likely not connected to the internet. Report not emailed.")));
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    // The end message still reports the copied files but makes no claim of a send.
    EXPECT_FALSE(harness.prompts().shown.last().contains(QStringLiteral("sent out")));
    EXPECT_TRUE(harness.prompts().shown.last().contains(QStringLiteral("successfully copied")));
}

TEST_F(PictureMail, CancelledSaveSendsNothing)
{
    LeaderBoardInput input = gameInput(2, 1, 6);
    input.key = key;
    LeaderBoardPictures run = pictures(s_server->port());
    run.create(input, 0, nullptr, true); // no file queued: the save dialog is cancelled
    EXPECT_TRUE(s_server->takeMessages().empty());
    // The cancelled save is reported with its own message, not with the end message.
    EXPECT_TRUE(harness.prompts().shown.contains(QStringLiteral("No pictures were made, so nothing was e-mailed.")));
}

TEST_F(PictureMail, AddressesOfRoundOnePlayersEachOnce)
{
    // The result is tested for presence and then dereferenced. Its order is not fixed, so it is
    // sorted before comparing.
    const auto addresses = memberAddresses(harness.dm(), key);
    ASSERT_TRUE(addresses);
    QStringList sorted = *addresses;
    sorted.sort();
    // Each round-one address is listed once, and eve's value is returned as stored. Leaving it out
    // of the envelope happens later, in the send.
    EXPECT_EQ(sorted, QStringList({QStringLiteral("ann@club.test"), QStringLiteral("bob@club.test"),
                                   QStringLiteral("eve@club.test\r\nBcc: all@else.test")}));
    // blindCopies skips empty entries and puts a semicolon after each address. With the switch off
    // it returns only the sender and a semicolon.
    EXPECT_EQ(blindCopies({QStringLiteral("a@x.test"), QString(), QStringLiteral("b@x.test")}, true, kAccount),
              QStringLiteral("a@x.test;b@x.test;"));
    EXPECT_EQ(blindCopies({QStringLiteral("a@x.test")}, false, kAccount), kAccount + u';');
}

// The same step as the printing dialog runs it: the mail route from pinvale.ini, the dialog opened by the results
// form, "Create LB" clicked with "Email jpegs to member participants" ticked.
class DialogPictureMail : public PictureMail
{
protected:
    void SetUp() override
    {
        // If the base SetUp hit a fatal assertion, s_server may be null. Returning here keeps
        // settings() from dereferencing it.
        PictureMail::SetUp();
        if (HasFatalFailure())
            return;
        // The screens and commands are registered so printingDialog() can open the dialog and run
        // "Create LB".
        registerPrintingScreens();
        registerLeaderBoardCommands();
        // The route written to the ini file is the one settings() builds, so the dialog mails
        // exactly as the direct tests do. sync writes it out before the dialog reads it.
        const MailSettings route = settings(s_server->port());
        const auto ini = openIniSettings();
        ini->setValue(QStringLiteral("mail/server"), route.server);
        ini->setValue(QStringLiteral("mail/port"), route.port);
        ini->setValue(QStringLiteral("mail/user"), route.user);
        ini->setValue(QStringLiteral("mail/password"), route.password);
        ini->setValue(QStringLiteral("mail/sender"), route.sender);
        ini->setValue(QStringLiteral("mail/recipient"), route.recipient);
        ini->setValue(QStringLiteral("mail/ca_file"), route.caFile);
        ini->sync();
    }
    void TearDown() override
    {
        // The prompt backend is reset only when openerOnScreen installed widget prompts. Clearing
        // the leader board pages leaves nothing registered for the next test.
        if (m_boxesOnScreen)
            setPromptBackend(nullptr);
        registerLeaderBoardPages({});
    }

    // The results screen's window with a button that asks for the printing dialog of `handOver`, the window in front
    // and active, and every box and dialog shown on the screen as the program shows it (until the test ends). Null
    // when the window did not become active.
    QPushButton* openerOnScreen(const results::ReportHandOver& handOver)
    {
        QWidget& asker = harness.host();
        // The button is parented to the host window, so it is deleted with that window.
        auto* open = new QPushButton(QStringLiteral("Leader Board JPG"), &asker);
        open->setGeometry(20, 20, 200, 32);
        open->show();
        // The click runs the same printingDialog() that the results form uses, with its own copy
        // of handOver.
        QObject::connect(open, &QPushButton::clicked, &asker,
                         [this, handOver] { results::printingDialog()(harness.context(), handOver); });
        asker.activateWindow();
        // Boxes move onto the screen only once the window is active. On the null return
        // m_boxesOnScreen stays false, so TearDown leaves the prompt backend alone.
        if (!QTest::qWaitForWindowActive(&asker))
            return nullptr;
        installWidgetPrompts();
        m_boxesOnScreen = true;
        harness.prompts().messagesOnScreen = true;
        harness.prompts().dialogsOnScreen = true;
        return open;
    }

    void createWithEmail(const results::ReportHandOver& handOver)
    {
        // The harness calls this with the printing dialog when it would run it as modal. The
        // ASSERT inside the lambda ends only the lambda, not the test.
        harness.prompts().onModal = [](QDialog& d) {
            auto* email = d.findChild<QCheckBox*>(QStringLiteral("EmailReport"));
            ASSERT_TRUE(email && !email->isHidden());
            email->setChecked(true);
            d.findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();
        };
        results::printingDialog()(harness.context(), handOver);
    }

    results::ReportHandOver gameHandOver(int whichone) const
    {
        results::ReportHandOver h;
        h.whichone = whichone;
        h.key = key;
        h.game_name = QStringLiteral("Gross");
        h.rndsfin = h.st_rnd = h.num_rnds = 1;
        // emailShown makes the EmailReport box visible, which createWithEmail asserts before
        // ticking it.
        h.emailShown = true;
        h.entries = rankedEntries(2, 1);
        return h;
    }

private:
    bool m_boxesOnScreen = false;
};

TEST_F(DialogPictureMail, ModeSevenMailsThePicturesOfEveryExportedGameInOneMessage)
{
    CatalogueFake catalogue;
    // Only two of the three rows are exported, and the third row's pictures carry game number 002:
    // numbering counts exported games, not catalogue rows.
    catalogue.rows = {{1, 1, 1, 0}, {0, 1, 2, 1}, {1, 1, 1, 2}}; // the second game has no finished round
    results::ReportHandOver h = gameHandOver(7);
    h.catalogue = &catalogue;
    harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
    createWithEmail(h);

    const auto messages = s_server->takeMessages();
    ASSERT_EQ(messages.size(), 1u) << harness.prompts().shown.join(u'|').toStdString();
    QStringList attached;
    for (const QJsonValue& part : messages[0][u"parts"].toArray())
        if (!part.toObject()[u"filename"].toString().isEmpty())
            attached << part.toObject()[u"filename"].toString();
    EXPECT_EQ(attached, QStringList({QStringLiteral("L-Board001001.jpg"), QStringLiteral("L-Board002001.jpg")}));
    EXPECT_EQ(jsonStrings(messages[0][u"rcpt_tos"]),
              QStringList({kRecipient, QStringLiteral("ann@club.test"), QStringLiteral("bob@club.test")}));
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    EXPECT_TRUE(harness.prompts().shown.last().contains(QStringLiteral("and sent out to member participants with emails.")));
}

TEST_F(DialogPictureMail, CancelledSaveSendsNothing)
{
    createWithEmail(gameHandOver(6)); // no file queued: the save dialog is cancelled
    EXPECT_TRUE(s_server->takeMessages().empty());
    // The shown list holds only this message. No error box and no end message appear.
    EXPECT_EQ(harness.prompts().shown, QStringList{QStringLiteral("No pictures were made, so nothing was e-mailed.")});
    // No picture is left in the folder after the cancelled save.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
}

// The same cancelled save as a user meets it, every window on the screen: the results screen's window asks for the
// printing dialog, "Create LB" is clicked with the e-mail box ticked, and the message is answered with OK. The
// dialog is gone then, and the window that asked for it is in front and takes the keys again, not left behind with
// no window of the program active.
TEST_F(DialogPictureMail, AfterNothingWasEMailedTheWindowThatAskedIsActiveAgain)
{
    QWidget& asker = harness.host();
    QPushButton* open = openerOnScreen(gameHandOver(6));
    ASSERT_NE(open, nullptr) << "the results screen's window is active";
    // BoxWatch answers the real dialogs and message boxes as they appear on the screen. takeUnmet
    // later lists any expected box that never appeared.
    BoxWatch boxes;
    // QPointer becomes null if the dialog is deleted, so the check below accepts either a deleted
    // dialog or a hidden one.
    QPointer<QDialog> printing;
    boxes.onDialog = [&](QDialog& d) {
        printing = &d;
        EXPECT_TRUE(clickOn(d.findChild<QCheckBox*>(QStringLiteral("EmailReport"))));
        EXPECT_TRUE(clickOn(d.findChild<QPushButton*>(QStringLiteral("PrintBtn")))); // no file chosen: cancelled
    };
    QString told;
    // The box whose text contains this phrase is answered with OK, and its full text is recorded
    // in `told`.
    boxes.expectMessage(QStringLiteral("nothing was e-mailed"), QStringLiteral("OK"),
                        [&](const QString& shown) { told = shown; });
    ASSERT_TRUE(clickOn(open));
    // settle runs pending events so the dialog, the box and the activation changes finish before
    // the checks.
    settle();

    EXPECT_EQ(told, QStringLiteral("No pictures were made, so nothing was e-mailed."));
    EXPECT_TRUE(boxes.takeUnmet().isEmpty());
    EXPECT_TRUE(s_server->takeMessages().empty());
    EXPECT_TRUE(!printing || !printing->isVisible()) << "the printing dialog closes";
    EXPECT_EQ(QApplication::activeWindow(), &asker) << "the keys go back to the window that asked";
    // topLevelAt at the window's centre checks that no other top-level window covers it.
    const QPoint centre = asker.mapToGlobal(asker.rect().center());
    EXPECT_EQ(QApplication::topLevelAt(centre), &asker) << "the window that asked is in front";
}

// "Create LB" with "Email jpegs to member participants" ticked, every box on the screen and answered as a user
// does: a send the server takes ends saying the pictures went out to the members with e-mails, also when none of
// them has one; one the server refuses after the message shows the server's own reply, and the end message does not
// say they went out.
TEST_F(DialogPictureMail, TheEndOfASendSaysItWentOutAndARefusalGivesTheServersOwnWords)
{
    QPushButton* open = openerOnScreen(gameHandOver(6));
    ASSERT_NE(open, nullptr) << "the results screen's window is active";

    // The third case clears every address and that change is never undone, so it must stay last.
    // The second case gets the server's 554 reply, and the error box must carry that reply word
    // for word.
    const struct
    {
        const char* recipient;
        const char* error; // in the error box, or nothing shown
        bool sentOut;
        bool addresses;    // the participants keep their addresses
    } cases[] = {
        {"pro@pinvale.test", nullptr, true, true},
        {"pro@refused.test", "554 5.7.1 Messages with attachments are not accepted from this sender", false, true},
        {"pro@pinvale.test", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient);
        SCOPED_TRACE(c.addresses ? "the participants' addresses" : "no participant has an address");
        if (!c.addresses)
            ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE PLAYERS SET EMAILADDRESS = NULL")));
        const auto ini = openIniSettings();
        // Only the main recipient changes between cases; the rest of the route from SetUp stays.
        ini->setValue(QStringLiteral("mail/recipient"), QString::fromLatin1(c.recipient));
        ini->sync();
        harness.prompts().files.push_back(folder.filePath(QStringLiteral("L-Board")));
        BoxWatch boxes;
        boxes.onDialog = [&](QDialog& d) {
            EXPECT_TRUE(clickOn(d.findChild<QCheckBox*>(QStringLiteral("EmailReport"))));
            EXPECT_TRUE(clickOn(d.findChild<QPushButton*>(QStringLiteral("PrintBtn"))));
        };
        QString error;
        // The error box is expected only for the refused case. It comes before the end message,
        // which every case expects.
        if (c.error)
            boxes.expectMessage(QStringLiteral("Report not emailed"), QStringLiteral("OK"),
                                [&](const QString& shown) { error = shown; });
        QString end;
        boxes.expectMessage(QStringLiteral("successfully copied"), QStringLiteral("OK"),
                            [&](const QString& shown) { end = shown; });
        ASSERT_TRUE(clickOn(open));
        settle();
        EXPECT_TRUE(boxes.takeUnmet().isEmpty());
        // A refused send delivers no message; the other cases deliver exactly one.
        EXPECT_EQ(s_server->takeMessages().size(), c.error ? 0u : 1u);
        if (c.error) {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << error.toStdString();
            // The box repeats the server's own reply rather than a generic text about a strange
            // answer.
            EXPECT_FALSE(error.contains(QStringLiteral("Weird server reply"))) << error.toStdString();
        }
        // The phrase is matched with its surrounding newlines, the same way
        // picturesEndMessage(..., true) ends it.
        EXPECT_EQ(end.contains(QStringLiteral("\nand sent out to member participants with emails.\n")), c.sentOut)
            << end.toStdString();
    }
}

} // namespace
