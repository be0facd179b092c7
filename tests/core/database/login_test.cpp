/*
 * Drives runLoginSequence with stub callbacks in place of the server, the login dialog and the
 * retry question, and records which users were tried. Per the cases, the sequence tries the
 * administrator, then the program's own login, then a dialog login, and stops at the first
 * connection. A failure a login can mend leads to the dialog; one it cannot mend leads to a retry
 * question that repeats both logins. A failure flagged as outside the database ends everything
 * after one attempt.
 */
#include "core/database/DatabaseLogin.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

using namespace pinvale;

namespace {

// One table row holds the results the stub returns for each of the three users, whether the dialog
// is cancelled and the retry answers. It also holds the connection, attempt count, dialog use,
// question count and message the sequence must produce.
struct LoginCase
{
    const char* name;
    AttemptResult admin, program, dialogLogin;
    bool dialogCancelled;
    std::deque<bool> retries; // the answers to "Retry" (true) or "Quit", in order
    bool connected;
    int attempts;
    bool dialogShown;
    int retryQuestions;
    const char* message;
};

// kConnected succeeds with empty text and is used for whichever login should get through.
const AttemptResult kConnected{true, true, {}};
// The server refused the user and password.
AttemptResult refused(const char* text) { return {false, true, QString::fromUtf8(text), true}; }
// A failure no login mends (a server out of reach, a file that is no database).
AttemptResult unreachable(const char* text) { return {false, true, QString::fromUtf8(text), false}; }

class LoginOrder : public ::testing::TestWithParam<LoginCase>
{
};

TEST_P(LoginOrder, TriesTheLoginsInOrder)
{
    const auto& c = GetParam();
    LoginConfig config;
    config.database = QStringLiteral("dbhost:/srv/VORL.gdb");
    config.admin = {QStringLiteral("SYSDBA"), QStringLiteral("a")};
    config.program = {QStringLiteral("vyx"), QStringLiteral("p")};
    QStringList users;
    bool dialogShown = false;
    int retryQuestions = 0;
    std::deque<bool> retries = c.retries;
    // The stub answers by user name: SYSDBA gets admin, vyx gets program, and any other user, such
    // as the dialog's someone, gets dialogLogin.
    const auto attempt = [&](const Credentials& who) {
        users << who.user;
        if (who.user == u"SYSDBA")
            return c.admin;
        if (who.user == u"vyx")
            return c.program;
        return c.dialogLogin;
    };
    // Cancelling returns no credentials. Otherwise the dialog supplies the user someone, whose
    // attempt the stub answers with dialogLogin.
    const auto dialog = [&](const LoginPrompt& prompt) -> std::optional<Credentials> {
        dialogShown = true;
        EXPECT_EQ(prompt.database, config.database);
        EXPECT_EQ(prompt.reason, c.program.text) << "the dialog says why the program's own login failed";
        if (c.dialogCancelled)
            return std::nullopt;
        return Credentials{QStringLiteral("someone"), QStringLiteral("secret")};
    };
    const auto retry = [&](const LoginPrompt& prompt) {
        ++retryQuestions;
        EXPECT_EQ(prompt.database, config.database);
        EXPECT_EQ(prompt.reason, c.program.text);
        // Being asked more often than the case has answers is a failure, and the missing answer is
        // taken as Quit.
        EXPECT_FALSE(retries.empty());
        if (retries.empty())
            return false;
        const bool again = retries.front();
        retries.pop_front();
        return again;
    };
    const LoginOutcome outcome = runLoginSequence(config, attempt, dialog, retry);
    EXPECT_EQ(outcome.connected, c.connected);
    EXPECT_EQ(outcome.attempts, c.attempts);
    EXPECT_EQ(dialogShown, c.dialogShown);
    EXPECT_EQ(retryQuestions, c.retryQuestions);
    EXPECT_EQ(outcome.message.toStdString(), c.message);
    // Each retry repeats both logins, so the expected order is a SYSDBA, vyx pair per round and
    // then someone, cut to the attempt count. With three questions there are four pairs; six
    // attempts keep the first three pairs.
    QStringList order;
    for (int round = 0; round <= c.retryQuestions; ++round)
        order << QStringLiteral("SYSDBA") << QStringLiteral("vyx");
    order << QStringLiteral("someone");
    EXPECT_EQ(users, order.mid(0, c.attempts));
}

// Unreachable cases end with an empty message. A refused chain ending in a cancel or a failed
// dialog login puts the last error text after the closing sentence. With the second flag false, as
// in first_failure_outside_database, only the sentence remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginOrder,
    ::testing::Values(
        LoginCase{"administrator_works", kConnected, {}, {}, false, {}, true, 1, false, 0, ""},
        LoginCase{"program_user_works_silently", refused("bad admin"), kConnected, {}, false, {}, true, 2, false, 0,
                  ""},
        LoginCase{"dialog_login_works", refused("bad admin"), refused("bad vyx"), kConnected, false, {}, true, 3, true,
                  0, ""},
        LoginCase{"dialog_cancelled_names_second_error", refused("bad admin"), refused("bad vyx"), {}, true, {}, false,
                  2, true, 0, "Cannot login to database. Application will close! bad vyx"},
        LoginCase{"dialog_login_fails_names_its_error", refused("bad admin"), refused("bad vyx"),
                  refused("bad someone"), false, {}, false, 3, true, 0,
                  "Cannot login to database. Application will close! bad someone"},
        LoginCase{"first_failure_outside_database", AttemptResult{false, false, QStringLiteral("no driver")}, {}, {},
                  false, {}, false, 1, false, 0, "Cannot login to database. Application will close!"},
        // No user and password can mend these: the reason comes at once with the choice, never the dialog.
        LoginCase{"unreachable_server_quit", unreachable("network"), unreachable("network"), {}, false, {false}, false,
                  2, false, 1, ""},
        LoginCase{"unreachable_server_retried_until_quit", unreachable("network"), unreachable("network"), {}, false,
                  {true, true, false}, false, 6, false, 3, ""},
        LoginCase{"not_a_database_quit", unreachable("not a database"),
                  unreachable("not a database"), {}, false, {false}, false, 2, false, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A retry that finds the server back goes on with the logins in their order.
TEST(LoginOrder, ARetryThatFindsTheServerConnects)
{
    // In round 0 both logins are unreachable. The retry then answers yes once, raising round to 1.
    // SYSDBA is refused and vyx connects, giving 4 attempts: two unreachable, one refused, one
    // connected. No dialog is passed because vyx succeeds before one would be needed.
    LoginConfig config;
    config.admin = {QStringLiteral("SYSDBA"), QStringLiteral("a")};
    config.program = {QStringLiteral("vyx"), QStringLiteral("p")};
    int round = 0;
    const auto attempt = [&](const Credentials& who) {
        if (round == 0)
            return unreachable("network");
        return who.user == u"vyx" ? kConnected : refused("bad admin");
    };
    const auto retry = [&](const LoginPrompt&) { return ++round == 1; };
    const LoginOutcome outcome = runLoginSequence(config, attempt, {}, retry);
    EXPECT_TRUE(outcome.connected);
    EXPECT_EQ(outcome.attempts, 4);
    EXPECT_EQ(round, 1);
}

} // namespace
