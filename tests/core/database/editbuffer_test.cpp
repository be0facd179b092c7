/*
 * Tests `EditBuffer`, a form over one table described by an `EditTable`. A buffer is either
 * started as a new row with `startNew(key)` or filled from the table with `load(key)`, edited with
 * `setValue`, then written with `save`. Before writing, `save` checks required fields, maximum
 * lengths, the declared type and each field's own check, and reports each problem prefixed by the
 * field's caption. Whether the buffer or the database refuses a save, the typed values stay in the
 * buffer and the stored row is unchanged. Keys are checked too: a missing key cannot be loaded, an
 * update whose key matches two rows is refused, and inserting an existing key is refused.
 */
#include "core/database/EditBuffer.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

std::optional<QString> handicapProblem(const QVariant& value)
{
    // The bounds are inclusive. For 60, `save` prefixes the caption and reports "Handicap: between
    // -10 and 54."; `std::nullopt` accepts the value.
    if (value.toDouble() < -10 || value.toDouble() > 54)
        return QStringLiteral("between -10 and 54.");
    return std::nullopt;
}

// A member form's fields, as a screen declares them.
const EditTable kMemberTable{
    "PLAYERS",
    {{.column = "ID", .caption = "Player number", .type = EditType::Integer, .key = true},
     {.column = "PNAME", .caption = "Name", .required = true, .maxLength = 32},
     {.column = "FNAME", .caption = "First name", .maxLength = 15},
     {.column = "LNAME", .caption = "Last name"},
     {.column = "HDCP", .caption = "Handicap", .type = EditType::Number, .check = handicapProblem},
     {.column = "DELETED", .caption = "Deleted", .type = EditType::Integer}}};

class EditBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Member 7 is the stored row the refusal tests compare against.
        test::run(db, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, FNAME, LNAME, HDCP, DELETED) "
                                     "VALUES (7, 'Stone, Ann', 'Ann', 'Stone', 12.5, 0)"));
    }

    QVariantMap stored(int id)
    {
        // Reads straight from `PLAYERS`, bypassing `EditBuffer`, so the tests see what was
        // actually written.
        return test::row(db, QStringLiteral("SELECT PNAME, FNAME, LNAME, HDCP, DELETED FROM PLAYERS WHERE ID = ?"),
                         {id});
    }

    test::TestDatabase db;
};

TEST_F(EditBufferTest, NewRowIsInsertedLoadedAndUpdated)
{
    EditBuffer form(db.dm(), kMemberTable);
    // A new buffer with key 501: the first `save` inserts rather than updates.
    form.startNew({501});
    EXPECT_TRUE(form.isNew());
    form.setValue("PNAME", QStringLiteral("Reed, Tom"));
    form.setValue("FNAME", QStringLiteral("Tom"));
    // The padded text is read back below as 18.4, so the spaces are dropped and the text is
    // converted to a number on save.
    form.setValue("HDCP", QStringLiteral(" 18.4 ")); // as typed into a line edit
    form.setValue("DELETED", 0);
    QStringList messages;
    ASSERT_TRUE(form.save(&messages)) << messages.join('\n').toStdString();
    // After a successful save, the buffer is neither new nor modified, so a later save would
    // update.
    EXPECT_FALSE(form.isNew());
    EXPECT_FALSE(form.isModified());

    EditBuffer again(db.dm(), kMemberTable);
    QString error;
    ASSERT_TRUE(again.load({501}, &error)) << error.toStdString();
    EXPECT_EQ(again.value("PNAME").toString(), QStringLiteral("Reed, Tom"));
    EXPECT_DOUBLE_EQ(again.value("HDCP").toDouble(), 18.4);
    // A field never set on the new row comes back as NULL, not as an empty string.
    EXPECT_TRUE(again.value("LNAME").isNull());

    again.setValue("LNAME", QStringLiteral("Reed"));
    again.setValue("HDCP", 17.9);
    EXPECT_TRUE(again.isModified());
    ASSERT_TRUE(again.save(&messages)) << messages.join('\n').toStdString();
    const QVariantMap row = stored(501);
    EXPECT_EQ(row.value("LNAME").toString(), QStringLiteral("Reed"));
    EXPECT_DOUBLE_EQ(row.value("HDCP").toDouble(), 17.9);
    // A count of one shows that the second save updated row 501 instead of inserting another.
    EXPECT_EQ(test::row(db, QStringLiteral("SELECT COUNT(*) AS N FROM PLAYERS WHERE ID = 501")).value("N").toInt(), 1);
    EXPECT_EQ(stored(7).value("PNAME").toString(), QStringLiteral("Stone, Ann")) << "other rows are untouched";
}

TEST_F(EditBufferTest, RefusedSaveNamesTheFieldsAndKeepsTypingAndStoredRow)
{
    EditBuffer form(db.dm(), kMemberTable);
    ASSERT_TRUE(form.load({7}));
    const QVariantMap before = stored(7);
    // A name of spaces counts as missing for the required check.
    form.setValue("PNAME", QStringLiteral("   "));
    form.setValue("FNAME", QStringLiteral("Annabel-Josephine"));
    form.setValue("LNAME", QStringLiteral("Stone-Miller"));
    form.setValue("HDCP", QStringLiteral("12,x"));
    QStringList messages;
    EXPECT_FALSE(form.save(&messages));
    // `LNAME` has no `maxLength`, so its long value gives no message. The messages here follow the
    // order in which the fields are declared.
    EXPECT_EQ(messages, QStringList({"Name: a value is required.", "First name: at most 15 characters.",
                                     "Handicap: not a number."}));
    EXPECT_EQ(form.value("FNAME").toString(), QStringLiteral("Annabel-Josephine"));
    EXPECT_EQ(form.value("HDCP").toString(), QStringLiteral("12,x"));
    // `value` returns what was typed, while `storedValue` still returns the loaded value.
    EXPECT_EQ(form.storedValue("FNAME").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(stored(7), before);

    // A value that passes the type but not the form's own rule.
    form.setValue("PNAME", QStringLiteral("Stone, Ann"));
    form.setValue("FNAME", QStringLiteral("Ann"));
    // 60 passes the number type, so only `handicapProblem` refuses it.
    form.setValue("HDCP", 60);
    EXPECT_FALSE(form.save(&messages));
    EXPECT_EQ(messages, QStringList({"Handicap: between -10 and 54."}));
    EXPECT_EQ(stored(7), before);
}

TEST_F(EditBufferTest, SaveTheDatabaseRefusesKeepsTypingAndStoredRow)
{
    EditBuffer form(db.dm(), kMemberTable);
    ASSERT_TRUE(form.load({7}));
    const QVariantMap before = stored(7);
    const QString tooLong = QStringLiteral("A last name longer than the column");
    // `LNAME` passes the buffer's checks because it declares no maximum length, so only the
    // database refuses this value.
    form.setValue("LNAME", tooLong);
    form.setValue("FNAME", QStringLiteral("Annie"));
    QStringList messages;
    EXPECT_FALSE(form.save(&messages));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("truncation"), Qt::CaseInsensitive))
        << messages.first().toStdString();
    EXPECT_EQ(form.value("LNAME").toString(), tooLong);
    EXPECT_EQ(form.value("FNAME").toString(), QStringLiteral("Annie"));
    // The valid `FNAME` change is not written either: the refused save leaves the whole row as it
    // was.
    EXPECT_EQ(stored(7), before);
}

TEST_F(EditBufferTest, KeyMustFindExactlyOneRow)
{
    test::run(db, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (8, 'Twin one')"));
    test::run(db, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (8, 'Twin two')"));
    EditBuffer twins(db.dm(), kMemberTable);
    // Loading a key shared by two rows succeeds, but the save below refuses to update and leaves
    // both rows unchanged.
    ASSERT_TRUE(twins.load({8}));
    twins.setValue("PNAME", QStringLiteral("Both?"));
    QStringList messages;
    EXPECT_FALSE(twins.save(&messages));
    EXPECT_EQ(messages, QStringList({"More than one row has this key; none was changed."}));
    EXPECT_EQ(test::rows(db, QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = 8 AND PNAME LIKE 'Twin%'")).size(), 2);

    EditBuffer copy(db.dm(), kMemberTable);
    // Starting a new row with member 7's key is allowed, but saving it is refused.
    copy.startNew({7});
    copy.setValue("PNAME", QStringLiteral("Second Ann"));
    EXPECT_FALSE(copy.save(&messages));
    EXPECT_EQ(messages, QStringList({"A row with this key is stored already."}));
    EXPECT_EQ(test::rows(db, QStringLiteral("SELECT ID FROM PLAYERS WHERE ID = 7")).size(), 1);

    EditBuffer missing(db.dm(), kMemberTable);
    QString error;
    EXPECT_FALSE(missing.load({999}, &error));
    EXPECT_EQ(error, QStringLiteral("The row is not stored."));
    // `setValue` returns false for any column that `kMemberTable` does not declare.
    EXPECT_FALSE(missing.setValue("EMAILADDRESS", QStringLiteral("x@y.z"))) << "only declared columns";
}

} // namespace
