// The results form and the leader board read a game row of RESULTS alike.
#include "output/board/BoardRepository.h"
#include "scoring/results/CatalogueRepository.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

// A flight's game typed with blanks after its name, paying all 22 places (place k k/2 %), PPT left empty.
TEST(GameRowReading, TheResultsFormAndTheBoardReadTheSameRow)
{
    pinvale::test::TestDatabase db;
    const TournamentKey key{QDate(2026, 5, 2), 1};
    QStringList columns, values;
    // Payout columns P1..P22 get k/2, so P1 is 0.5 and P22 is 11; PPT is left out of the insert.
    for (int k = 1; k <= 22; ++k) {
        columns << QStringLiteral("P%1").arg(k);
        values << QString::number(k / 2.0);
    }
    // key.bindValues() fills the two leading placeholders; code 10100, the padded name, purse,
    // places and round fields are literals.
    ASSERT_TRUE(pinvale::test::run(
        db,
        QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, NAME, PURSE, PLACES, BASEPAY, CUSTOMPAY, "
                       "ST_RND, NO_OF_RNDS, THERND, RNDS_FIN, %1) VALUES (?, ?, 10100, ' Flight A Net   ', 500, 22, "
                       "5, 1, 1, 2, 2, 1, %2)")
            .arg(columns.join(u','), values.join(u',')),
        key.bindValues()));

    QString error;
    const auto catalogue = results::CatalogueRepository(db.dm(), key).gameRow(10100, &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    // The board lists games for the same key with no round filter and must find exactly this one
    // row.
    const auto board = BoardRepository(db.dm()).games({.key = key, .frontBack = true, .rounds = {}}, &error);
    ASSERT_TRUE(board) << error.toStdString();
    ASSERT_EQ(board->size(), 1u);

    EXPECT_EQ(catalogue->code, 10100);
    EXPECT_EQ(catalogue->name, "Flight A Net") << "a display name, as the board titles it";
    EXPECT_EQ(catalogue->places, 22);
    EXPECT_EQ(catalogue->basePay, 5);
    EXPECT_TRUE(catalogue->select);
    // PPT was never written, yet the test expects both readers to give 1.
    EXPECT_EQ(catalogue->ppt, 1);
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(catalogue->percent[std::size_t(k - 1)], k / 2.0) << "P" << k;
    // The board's game must equal the catalogue's field by field, so the results form and the
    // board read this row alike.
    EXPECT_EQ(board->front(), *catalogue);
}

} // namespace
} // namespace pinvale::board
