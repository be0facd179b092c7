#include "core/database/DatabaseLogin.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

struct LoginCase
{
    const char* name;
    AttemptResult admin, program, dialogLogin;
    bool dialogCancelled;
    bool connected;
    int attempts;
    bool dialogShown;
    const char* message;
};

const AttemptResult kConnected{true, true, {}};
AttemptResult dbError(const char* text) { return {false, true, QString::fromUtf8(text)}; }

class LoginOrder : public ::testing::TestWithParam<LoginCase>
{
};

TEST_P(LoginOrder, TriesTheLoginsInOrder)
{
    const auto& c = GetParam();
    LoginConfig config;
    config.admin = {QStringLiteral("SYSDBA"), QStringLiteral("a")};
    config.program = {QStringLiteral("vyx"), QStringLiteral("p")};
    QStringList users;
    bool dialogShown = false;
    const auto attempt = [&](const Credentials& who) {
        users << who.user;
        if (who.user == u"SYSDBA")
            return c.admin;
        if (who.user == u"vyx")
            return c.program;
        return c.dialogLogin;
    };
    const auto dialog = [&]() -> std::optional<Credentials> {
        dialogShown = true;
        if (c.dialogCancelled)
            return std::nullopt;
        return Credentials{QStringLiteral("someone"), QStringLiteral("secret")};
    };
    const LoginOutcome outcome = runLoginSequence(config, attempt, dialog);
    EXPECT_EQ(outcome.connected, c.connected);
    EXPECT_EQ(outcome.attempts, c.attempts);
    EXPECT_EQ(dialogShown, c.dialogShown);
    EXPECT_EQ(outcome.message.toStdString(), c.message);
    const QStringList order{QStringLiteral("SYSDBA"), QStringLiteral("vyx"), QStringLiteral("someone")};
    EXPECT_EQ(users, order.mid(0, c.attempts));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginOrder,
    ::testing::Values(
        LoginCase{"administrator_works", kConnected, {}, {}, false, true, 1, false, ""},
        LoginCase{"program_user_works_silently", dbError("bad admin"), kConnected, {}, false, true, 2, false, ""},
        LoginCase{"dialog_login_works", dbError("bad admin"), dbError("bad vyx"), kConnected, false, true, 3, true, ""},
        LoginCase{"dialog_cancelled_names_second_error", dbError("bad admin"), dbError("bad vyx"), {}, true, false, 2,
                  true, "Cannot login to database. Application will close! bad vyx"},
        LoginCase{"dialog_login_fails_names_its_error", dbError("bad admin"), dbError("bad vyx"),
                  dbError("bad someone"), false, false, 3, true,
                  "Cannot login to database. Application will close! bad someone"},
        LoginCase{"first_failure_outside_database", AttemptResult{false, false, QStringLiteral("no driver")}, {}, {},
                  false, false, 1, false, "Cannot login to database. Application will close!"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
