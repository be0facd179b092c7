/*
 * Exercises CardBackStore against a test database. It checks saving and reading card back HTML per
 * tournament and card type, and opening from the template tournament's text when a tournament has
 * none. It also checks that a save racing a second connection to the same file is refused and
 * settled by the user's answer. Other tests cover widening the old CARD column with widenCardText,
 * including an upgrade left half-done, and converting older RTF text to HTML. Each test builds its
 * own TestDatabase, so no state is shared between tests.
 */
#include "core/database/SchemaUpgrade.h"
#include "core/database/TableCatalogue.h"
#include "setup/tournament/EventRepository.h"
#include "teesheet/cards/CardBackStore.h"
#include "teesheet/cards/CardBackText.h"
#include "teesheet/print/PrintSnapshot.h"
#include "tests/support/TestDatabase.h"
#include "tests/teesheet/cards/CardBackTournament.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::kTournament;

// Counts the CARD rows of one tournament and card type, which shows whether a save updated a row
// or inserted another.
int rowsOf(pinvale::test::TestDatabase& db, const TournamentKey& key, int type)
{
    return db.scalar("SELECT COUNT(*) FROM CARD WHERE PLYFLD = ? AND PLYFLDNO = ? AND CARDTYPE = ?",
                     {key.plyfld, key.plyfldno, type})
        .toInt();
}

// A statement committed at once, as a table change must be before the table is used.
void committed(pinvale::test::TestDatabase& db, const char* sql, const QVariantList& values = {})
{
    // A failing ASSERT_TRUE here returns only from this helper, not from the calling test.
    QString error;
    ASSERT_TRUE(db.dm().exec(QString::fromLatin1(sql), values, &error) && db.dm().commitRetaining(&error))
        << sql << ": " << error.toStdString();
}

// Renders HTML through QTextDocument so the tests compare the words a reader sees rather than the
// markup.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST(CardBackStore, ALongStyledBackRoundTrips)
{
    pinvale::test::TestDatabase db;
    CardBackStore store(db.dm());
    QString html = QStringLiteral("<p align=\"center\"><b>Local Rules</b></p>");
    // Grows the HTML past 5000 characters, well beyond a 1400-character column. The accented
    // letters check that the text round-trips unchanged.
    for (int k = 0; html.size() < 5000; ++k)
        html += QStringLiteral("<p><i>Rule %1:</i> <u>Preferred lies</u> through the green, é and ü kept.</p>").arg(k);
    QString error;
    ASSERT_TRUE(store.save({kTournament, 2}, html, &error)) << error.toStdString();
    EXPECT_EQ(store.stored({kTournament, 2}), html);
    // A second save on the same key must replace the stored text, which the row count and the new
    // ending confirm.
    ASSERT_TRUE(store.save({kTournament, 2}, html + QStringLiteral("<p>Last</p>"), &error)) << error.toStdString();
    EXPECT_EQ(rowsOf(db, kTournament, 2), 1) << "saving again never adds a second row";
    EXPECT_TRUE(store.stored({kTournament, 2})->endsWith("<p>Last</p>"));
}

TEST(CardBackStore, ANewTournamentsBackStartsFromTheTemplate)
{
    pinvale::test::TestDatabase db;
    CardBackStore store(db.dm());
    // Only the template tournament has rows, for types 2 and 3, so every open of kTournament below
    // falls back to them.
    ASSERT_TRUE(store.save({templateTournament(), 2}, QStringLiteral("<p>Club rules</p>")));
    ASSERT_TRUE(store.save({templateTournament(), 3}, QStringLiteral("<p>PGA rules</p>")));

    EXPECT_EQ(store.open({kTournament, 2}), "<p>Club rules</p>");
    EXPECT_EQ(rowsOf(db, kTournament, 2), 0) << "opening writes nothing";
    // Neither kTournament nor the template has a type 1 row, yet the template's type 3 text is
    // returned. cardBackText gives the same result.
    EXPECT_EQ(store.open({kTournament, 1}), "<p>PGA rules</p>") << "the landscape card prints the PGA back";
    EXPECT_EQ(cardBackText(db.dm(), kTournament, 1), "<p>PGA rules</p>");

    ASSERT_TRUE(store.save({kTournament, 2}, QStringLiteral("<p>Our own</p>")));
    ASSERT_TRUE(store.save({templateTournament(), 2}, QStringLiteral("<p>Changed club rules</p>")));
    EXPECT_EQ(store.open({kTournament, 2}), "<p>Our own</p>") << "designing again keeps the tournament's text";
    // A key with no row anywhere still opens to a value, an empty string, not to an empty
    // optional.
    EXPECT_EQ(store.open({templateTournament(), 0}), "") << "the template's missing row starts empty";
}

// Two machines with the same back open: a save over a back the other one stored meanwhile is told and writes
// nothing, and the answer decides what the editor shows and what its next save writes; a back closed unchanged
// writes nothing over the other's. (Connections to a local file read a snapshot: a save begins with the commit
// every command of the program ends with.)
TEST(CardBackStore, TwoMachinesSavingOneBackAreToldInsteadOfOverwritingEachOther)
{
    pinvale::test::TestDatabase desk;
    // A second connection to the same database file stands in for the other machine.
    pinvale::test::TestDatabase shop(desk.file(), {QStringLiteral("SYSDBA"), QString()});
    const CardBackKey key{kTournament, 2};
    // Commits the desk connection first, so the read sees what the shop committed rather than an
    // older snapshot.
    const auto storedText = [&desk](const CardBackKey& of) {
        EXPECT_TRUE(desk.dm().commitRenewing());
        return CardBackStore(desk.dm()).stored(of);
    };
    // Mirrors the editor: a fresh transaction, then open, then shown with the text the editor
    // starts from. An absent text is shown as empty.
    const auto open = [](pinvale::test::TestDatabase& on, CardBackStore& store, const CardBackKey& of) {
        EXPECT_TRUE(on.dm().commitRenewing());
        const std::optional<QString> text = store.open(of);
        store.shown(text.value_or(QString()));
        return text.has_value();
    };
    const QString told = QStringLiteral("Another computer changed this card back since you opened it: the text.");
    QString error;
    // Fails if either the commit or the save fails. The error string is shared by every call, so
    // each check reads the latest message.
    const auto save = [&error](pinvale::test::TestDatabase& on, CardBackStore& store, const CardBackKey& of,
                               const QString& text) {
        return on.dm().commitRenewing() && store.save(of, text, &error);
    };

    // Both open a back the tournament does not have yet: the second save does not add a second row.
    {
        CardBackStore onDesk(desk.dm()), inShop(shop.dm());
        ASSERT_TRUE(open(desk, onDesk, key) && open(shop, inShop, key));
        ASSERT_TRUE(save(desk, onDesk, key, QStringLiteral("<p>Start</p>"))) << error.toStdString();
        // The shop opened while no row existed and the desk inserted one meanwhile, so the shop's
        // save is refused and writes nothing.
        EXPECT_FALSE(save(shop, inShop, key, QStringLiteral("<p>Shop</p>")));
        EXPECT_EQ(error, told);
        EXPECT_EQ(rowsOf(desk, kTournament, 2), 1);
        EXPECT_EQ(storedText(key), QStringLiteral("<p>Start</p>"));
    }
    // A back closed as it was shown writes nothing over the other machine's save.
    {
        CardBackStore onDesk(desk.dm()), inShop(shop.dm());
        ASSERT_TRUE(open(desk, onDesk, key) && open(shop, inShop, key));
        ASSERT_TRUE(save(shop, inShop, key, QStringLiteral("<p>Shop</p>"))) << error.toStdString();
        // The desk saves exactly the text it was shown, so the shop's newer text stays stored.
        ASSERT_TRUE(save(desk, onDesk, key, QStringLiteral("<p>Start</p>"))) << error.toStdString();
        EXPECT_EQ(storedText(key), QStringLiteral("<p>Shop</p>"));
    }

    // One case per answer to the conflict prompt. loadStored is passed to settleChangedElsewhere,
    // shown is what that call must return, and storedAfterNextSave is the text the following save
    // leaves in the row.
    struct Answer
    {
        const char* name;
        bool loadStored;
        std::optional<QString> shown;  // what the editor then shows, when not the typing
        QString storedAfterNextSave;
    };
    for (const Answer& answer : {Answer{"Yes shows the stored back", true, QStringLiteral("<p>Desk</p>"),
                                        QStringLiteral("<p>Desk</p>")},
                                 Answer{"No keeps the typing over it", false, std::nullopt,
                                        QStringLiteral("<p>Shop again</p>")}}) {
        SCOPED_TRACE(answer.name);
        // Resets the row before each answer so both cases start from the same stored back. It is
        // committed at once so the other connection sees it after its next commit.
        committed(desk, "UPDATE CARD SET CARD = '<p>Start</p>' WHERE CARDTYPE = 2");
        CardBackStore onDesk(desk.dm()), inShop(shop.dm());
        ASSERT_TRUE(open(desk, onDesk, key) && open(shop, inShop, key));
        ASSERT_TRUE(save(desk, onDesk, key, QStringLiteral("<p>Desk</p>"))) << error.toStdString();
        EXPECT_FALSE(save(shop, inShop, key, QStringLiteral("<p>Shop again</p>")));
        EXPECT_EQ(error, told);
        EXPECT_TRUE(inShop.changedElsewhere());
        EXPECT_EQ(storedText(key), QStringLiteral("<p>Desk</p>"));

        // Answering yes returns the stored desk text to show. Answering no returns nothing, and
        // the shop's typing is saved again over the desk's text.
        const std::optional<QString> shown = inShop.settleChangedElsewhere(answer.loadStored);
        EXPECT_EQ(shown, answer.shown);
        ASSERT_TRUE(save(shop, inShop, key, shown.value_or(QStringLiteral("<p>Shop again</p>")))) << error.toStdString();
        EXPECT_EQ(storedText(key), answer.storedAfterNextSave);
        EXPECT_EQ(rowsOf(desk, kTournament, 2), 1);
    }
}

// Recreates the table in its older shape, with CARD limited to VARCHAR(1400), then fills it with a
// full-width value, a short value and a NULL.
TEST(CardBackStore, AnUpgradedColumnKeepsItsValues)
{
    pinvale::test::TestDatabase db;
    committed(db, "DROP TABLE CARD");
    committed(db, "CREATE TABLE CARD (PLYFLD DATE, PLYFLDNO INTEGER, CARDTYPE INTEGER, CARD VARCHAR(1400))");
    const QString full = QStringLiteral("x").repeated(1400);
    // This key is the one stored() reads back with templateTournament(). The value fills the old
    // column's 1400 characters exactly.
    committed(db, "INSERT INTO CARD VALUES ('1955-06-16', 0, 2, ?)", {full});
    committed(db, "INSERT INTO CARD VALUES ('2026-05-02', 1, 3, 'Winter rules')");
    committed(db, "INSERT INTO CARD VALUES ('2026-05-02', 1, 1, NULL)");

    QString error;
    ASSERT_TRUE(widenCardText(db.dm(), &error)) << error.toStdString();
    // A second widening must also succeed and leave the values as they are.
    ASSERT_TRUE(widenCardText(db.dm(), &error)) << "running again changes nothing: " << error.toStdString();
    // CARD_TEXT, the extra column the next test leaves behind half-done, must not remain after
    // widening.
    EXPECT_FALSE(columnExists(db.dm(), "CARD", "CARD_TEXT"));
    CardBackStore store(db.dm());
    EXPECT_EQ(store.stored({templateTournament(), 2}), full);
    EXPECT_EQ(store.stored({kTournament, 3}), "Winter rules");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM CARD WHERE CARD IS NULL").toInt(), 1);
    // 3000 characters would not fit the old 1400-character column, so this save shows the column
    // was widened.
    ASSERT_TRUE(store.save({kTournament, 3}, QStringLiteral("y").repeated(3000), &error)) << error.toStdString();
    EXPECT_EQ(store.stored({kTournament, 3})->size(), 3000);
}

TEST(CardBackStore, AnUpgradeBrokenOffIsFinishedByTheNextRun)
{
    pinvale::test::TestDatabase db;
    committed(db, "DROP TABLE CARD");
    // Stands in for an upgrade broken off after CARD_TEXT was added but before values moved, with
    // the text still only in CARD.
    committed(db, "CREATE TABLE CARD (PLYFLD DATE, PLYFLDNO INTEGER, CARDTYPE INTEGER, CARD VARCHAR(1400), "
                        "CARD_TEXT BLOB SUB_TYPE TEXT)");
    committed(db, "INSERT INTO CARD (PLYFLD, PLYFLDNO, CARDTYPE, CARD) VALUES ('2026-05-02', 1, 2, 'Kept')");
    QString error;
    ASSERT_TRUE(widenCardText(db.dm(), &error)) << error.toStdString();
    EXPECT_EQ(CardBackStore(db.dm()).stored({kTournament, 2}), "Kept");
}

TEST(CardBackText, OlderRichTextKeepsItsWordsAndStyles)
{
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Msftedit 5.41;}"
        "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs32 Local Rules\\b0\\par\n"
        "\\pard\\fs20 Preferred lies \\i through the green\\i0 , \\ul no\\ulnone  caf\\'e9 \\{braces\\}\\par\n"
        "\\pard\\qr Signed \\u8364?\\par}");
    const QString html = rtfToHtml(rtf);
    const QString text = plainText(html);
    for (const char* word : {"Local Rules", "Preferred lies through the green", "café", "{braces}", "Signed €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Times New Roman")) << "the font table is no text";
    EXPECT_FALSE(text.contains("Msftedit"));
    QTextDocument document;
    document.setHtml(html);
    const QTextBlock first = document.begin();
    EXPECT_TRUE(first.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(first.begin().fragment().charFormat().font().bold());
    // \fs32 is in half-points, so the title is 16 points.
    EXPECT_DOUBLE_EQ(first.begin().fragment().charFormat().fontPointSize(), 16);
    // The right-aligned Signed line is checked on the block before the last one.
    EXPECT_TRUE(document.lastBlock().previous().blockFormat().alignment() & Qt::AlignRight);
    EXPECT_TRUE(html.contains("font-style:italic"));
    EXPECT_TRUE(html.contains("text-decoration: underline"));

    // A plain text with a newline and angle brackets must come back word for word, so cardBackHtml
    // escapes it rather than reading it as markup.
    EXPECT_EQ(plainText(cardBackHtml(QStringLiteral("Line one\nLine <two>"))), "Line one\nLine <two>")
        << "a plain text is kept as written";
}

} // namespace
} // namespace pinvale::teesheet
