// The members' rows as the screens read and write them, and the panel's save.
#include "members/membership/MemberEdit.h"
#include "members/membership/MembersRepository.h"
#include "tests/members/MemberRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Collects the PNAME of each member in the order given.
QStringList namesOf(const std::vector<Member>& members)
{
    QStringList names;
    for (const Member& member : members)
        names << member.pname;
    return names;
}

// The lists are in PNAME order, so Adams, Bo (ID 3) leads although it was added third; the Men and
// Women views apply the same DELETED rule as All.
TEST(MembersRepository, ViewsShowActiveMembersOfTheirGenderInNameOrder)
{
    test::TestDatabase db;
    test::addPlayer(db, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
    test::addPlayer(db, 2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("F"));
    test::addPlayer(db, 3, QStringLiteral("Adams"), QStringLiteral("Bo"), QStringLiteral("M"), test::nullInt());
    test::addPlayer(db, 4, QStringLiteral("Gone"), QStringLiteral("Gil"), QStringLiteral("M"), 1);
    test::addPlayer(db, 5, QStringLiteral("Odd"), QStringLiteral("Olga"), QStringLiteral("F"), 2);

    MembersRepository repository(db.dm());
    EXPECT_EQ(namesOf(*repository.list(MemberView::All)),
              (QStringList{QStringLiteral("Adams, Bo"), QStringLiteral("Baker, Ann"), QStringLiteral("Young, Al")}))
        << "an empty DELETED is an active member; 1 and other values are hidden";
    EXPECT_EQ(namesOf(*repository.list(MemberView::Men)),
              (QStringList{QStringLiteral("Adams, Bo"), QStringLiteral("Young, Al")}));
    EXPECT_EQ(namesOf(*repository.list(MemberView::Women)), QStringList{QStringLiteral("Baker, Ann")});
}

// An entry with only the names and gender filled, as a user would type a new member.
MemberEntry typed(const QString& first, const QString& last, const QString& gender)
{
    MemberEntry entry;
    entry.fname = first;
    entry.lname = last;
    entry.gender = gender;
    return entry;
}

TEST(MemberEdit, TheFirstMemberGetsIdOneAndAWomanIsStoredFemale)
{
    test::TestDatabase db;
    MemberEdit edit(db.dm());
    edit.startNew(0, QStringLiteral("F"));
    // A new row saved exactly as opened counts as untouched and is not inserted.
    EXPECT_EQ(edit.save(edit.opened()).kind, MemberEdit::Outcome::Unchanged) << "an untouched new row is dropped";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), 0);

    // Typed with spaces around the names, to show that the stored PNAME is trimmed.
    const MemberEdit::Outcome saved = edit.save(typed(QStringLiteral(" Ann"), QStringLiteral("Baker "),
                                                      QStringLiteral("F")));
    ASSERT_EQ(saved.kind, MemberEdit::Outcome::Saved) << saved.message().toStdString();
    const QVariantMap row = test::row(db, QStringLiteral("SELECT * FROM PLAYERS"));
    // On an empty table the row gets ID 1, and the empty member number takes that ID as text.
    EXPECT_EQ(row[QStringLiteral("ID")].toInt(), 1);
    EXPECT_EQ(row[QStringLiteral("MEMBER")].toString(), QStringLiteral("1"));
    EXPECT_EQ(row[QStringLiteral("PNAME")].toString(), QStringLiteral("Baker, Ann"));
    EXPECT_EQ(row[QStringLiteral("FEMALE")].toInt(), 1);
    EXPECT_EQ(row[QStringLiteral("DELETED")].toInt(), 0);

    // The edit is no longer new after the save, so this save updates row 1 rather than adding a
    // second row.
    MemberEntry changed = edit.opened();
    changed.gender = QStringLiteral("M");
    ASSERT_EQ(edit.save(changed).kind, MemberEdit::Outcome::Saved);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FEMALE FROM PLAYERS WHERE ID = 1")).toInt(), 0)
        << "FEMALE follows GENDER on every save";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), 1) << "the second save rewrites";
}

TEST(MemberEdit, ASaveTheDatabaseRefusesIsReportedAndCanBeRepeated)
{
    test::TestDatabase db;
    // A BEFORE INSERT trigger makes every insert fail with the exception's text.
    ASSERT_TRUE(test::run(db, QStringLiteral("CREATE EXCEPTION MEMBER_REFUSED 'members are closed'")));
    ASSERT_TRUE(test::run(db, QStringLiteral("CREATE TRIGGER REFUSE_MEMBERS FOR PLAYERS BEFORE INSERT AS "
                                             "BEGIN EXCEPTION MEMBER_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());

    MemberEdit edit(db.dm());
    edit.startNew(0, QStringLiteral("M"));
    const MemberEntry entry = typed(QStringLiteral("Al"), QStringLiteral("Young"), QStringLiteral("M"));
    const MemberEdit::Outcome refused = edit.save(entry);
    EXPECT_TRUE(refused.refused());
    EXPECT_TRUE(refused.message().contains(QStringLiteral("members are closed"))) << refused.message().toStdString();
    // After the refusal the edit stays new, so the same entry can be saved again once the trigger
    // is dropped.
    EXPECT_TRUE(edit.isNew());

    ASSERT_TRUE(test::run(db, QStringLiteral("DROP TRIGGER REFUSE_MEMBERS")));
    ASSERT_TRUE(db.dm().commitRetaining());
    EXPECT_EQ(edit.save(entry).kind, MemberEdit::Outcome::Saved);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS")).toInt(), 1);
}

TEST(MemberEdit, AnInvalidMemberIsNotStored)
{
    test::TestDatabase db;
    test::addPlayer(db, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
    MemberEdit edit(db.dm());
    edit.show(MembersRepository(db.dm()).list(MemberView::All)->front());
    MemberEntry entry = edit.opened();
    entry.lname.clear();
    // Index 12 is valid, yet nothing of the entry is written while the last name is missing: HDCP
    // stays null.
    entry.index = QStringLiteral("12");
    const MemberEdit::Outcome outcome = edit.save(entry);
    ASSERT_TRUE(outcome.problem);
    EXPECT_EQ(outcome.problem->box, MemberBox::LastName);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LNAME FROM PLAYERS WHERE ID = 1")).toString(), QStringLiteral("Young"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 1")).isNull());
}

TEST(MemberEdit, ASaveMeetingAnotherComputersChangeKeepsItOrIsToldAndTheUserChooses)
{
    // Run twice, once for each answer settleChangedElsewhere can be given, on a fresh database
    // each time.
    for (const bool loadStored : {true, false}) {
        SCOPED_TRACE(loadStored ? "the stored member is shown" : "the typing is kept");
        test::TestDatabase db;
        test::addPlayer(db, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
        MemberEdit edit(db.dm());
        edit.show(MembersRepository(db.dm()).list(MemberView::All)->front());
        // Writes and commits as a second machine would, after the edit has opened the member.
        const auto otherComputer = [&db](const QString& sql) {
            ASSERT_TRUE(test::run(db, sql));
            ASSERT_TRUE(db.dm().commitRetaining());
        };
        const auto stored = [&db](const char* column) {
            return db.scalar(QStringLiteral("SELECT %1 FROM PLAYERS WHERE ID = 1").arg(QLatin1String(column)));
        };

        // Another field: both changes stay.
        otherComputer(QStringLiteral("UPDATE PLAYERS SET EMAILADDRESS = 'al@club.example' WHERE ID = 1"));
        MemberEntry typed = edit.opened();
        typed.index = QStringLiteral("12.0");
        // The edit was opened before the email change, yet it saves because it touched only the
        // index; the email stays.
        ASSERT_EQ(edit.save(typed).kind, MemberEdit::Outcome::Saved);
        EXPECT_EQ(stored("EMAILADDRESS").toString(), QStringLiteral("al@club.example"));
        EXPECT_EQ(stored("HDCP").toDouble(), 12.0);

        // The same field: the save is refused and says so; the other computer's value stays.
        otherComputer(QStringLiteral("UPDATE PLAYERS SET HDCP = 8, CELLPHONE = '555-0100' WHERE ID = 1"));
        typed = edit.opened();
        typed.index = QStringLiteral("14.0");
        // The other machine has now changed HDCP, which the edit also changed, so nothing is
        // written and HDCP stays 8.
        const MemberEdit::Outcome told = edit.save(typed);
        ASSERT_EQ(told.kind, MemberEdit::Outcome::ChangedElsewhere);
        EXPECT_TRUE(told.refused());
        // The message lists every field the other machine changed, Cell phone included, not only
        // the one typed over.
        EXPECT_EQ(told.message(),
                  QStringLiteral("Another computer changed this member since you opened it: Index, Cell phone."));
        EXPECT_EQ(stored("HDCP").toDouble(), 8.0);

        // true loads the stored index, 8.0; false keeps the typed 14.0.
        const MemberEntry shown = edit.settleChangedElsewhere(loadStored, typed);
        EXPECT_EQ(shown.index, loadStored ? QStringLiteral("8.0") : QStringLiteral("14.0"));
        EXPECT_EQ(shown.cellphone, QStringLiteral("555-0100")) << "a box not typed over shows the stored value";
        // Loading the stored values leaves nothing to save, so the result is Unchanged; keeping
        // the typing saves 14.0 over the 8 and leaves the cell phone and email from the other
        // machine.
        ASSERT_EQ(edit.save(shown).kind, loadStored ? MemberEdit::Outcome::Unchanged : MemberEdit::Outcome::Saved);
        EXPECT_EQ(stored("HDCP").toDouble(), loadStored ? 8.0 : 14.0);
        EXPECT_EQ(stored("CELLPHONE").toString(), QStringLiteral("555-0100"));
        EXPECT_EQ(stored("EMAILADDRESS").toString(), QStringLiteral("al@club.example"));
    }
}

} // namespace
} // namespace pinvale
