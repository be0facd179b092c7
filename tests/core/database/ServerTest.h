#pragma once

#include "FirebirdServer.h"

#include "core/database/DatabaseLogin.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pinvale::test {

// Tests against a Firebird server of their own, started once for the suite, on databases copied from the template.
class ServerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        try {
            server = std::make_unique<FirebirdServer>();
        } catch (const std::exception& failure) {
            serverError = failure.what();
        }
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override { ASSERT_TRUE(server) << serverError; }

    // A database on the server: a copy of the template, placed where the server keeps its files.
    QString databaseOnServer(const QString& name)
    {
        const QString file = server->dataFolder() + u'/' + name;
        EXPECT_TRUE(QFile::copy(templateDatabase(), file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return server->location(file);
    }

    // The login a machine's pinvale.ini gives for the database at `location` on the server.
    LoginConfig serverLogin(const QString& location) const
    {
        LoginConfig config;
        config.database = location;
        config.admin = server->admin();
        config.program = server->plainUser();
        return config;
    }

    static inline std::unique_ptr<FirebirdServer> server;
    static inline std::string serverError;
    TestHome home;
};

} // namespace pinvale::test
