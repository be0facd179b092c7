/*
 * Checks the grid model that runs a bound select and shows chosen columns with captions,
 * formatters and alignment. Each test gets a fresh database with three players, and the model's
 * select binds a limit of 100, which lets all of them through. A QAbstractItemModelTester watches
 * every change the model signals, and a message handler gathers what that tester reports so each
 * test can demand that it heard nothing. After a refresh, rowOfKey and keyOf find rows again by
 * the key column ID. A failed refresh must leave the grid empty and hand back a reason.
 */
#include "core/database/RowModel.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Collects what Qt's model checker complains about.
class ModelComplaints
{
public:
    // Clearing here drops whatever an earlier test heard. The handler is swapped in for as long as
    // this object lives.
    ModelComplaints()
    {
        s_complaints.clear();
        // Keeps the handler that was installed before, so the destructor can put it back.
        m_previous = qInstallMessageHandler(&ModelComplaints::hear);
    }
    // Putting the earlier handler back matters: otherwise messages logged after the fixture is
    // gone would still land in this list.
    ~ModelComplaints() { qInstallMessageHandler(m_previous); }
    static const QStringList& heard() { return s_complaints; }

private:
    // Only messages above debug level whose category starts with qt.modeltest are kept. The
    // tester's debug chatter and every other category are ignored here.
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && context.category && QByteArray(context.category).startsWith("qt.modeltest"))
            s_complaints << text;
    }
    // Static, because the handler given to qInstallMessageHandler is a plain function with no
    // object it can reach.
    static inline QStringList s_complaints;
    QtMessageHandler m_previous = nullptr;
};

// gtest builds a new fixture for each test, so every test gets its own database, model and tester.
class RowModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ann's 8.26 is there to be rounded by the one-decimal format, and Eve's -1.5 to show a
        // negative index. IDs 1, 2 and 3 give FEE values of 1205, 2410 and 3615 cents.
        for (const auto& [id, name, hdcp] : {std::tuple{1, "Ann", 8.26}, std::tuple{2, "Cid", 20.0},
                                             std::tuple{3, "Eve", -1.5}})
            add(id, QString::fromLatin1(name), hdcp);
        // JOINED adds ID days to a fixed date, so each player's date differs. ORDER BY PNAME gives
        // the row order Ann, Cid, Eve.
        model.setQuery(QStringLiteral("SELECT ID, PNAME, HDCP, ID * 1205 AS FEE, "
                                      "DATEADD(ID DAY TO DATE '2025-08-01') AS JOINED "
                                      "FROM PLAYERS WHERE ID < ? ORDER BY PNAME"),
                       {100});
    }

    // Used both by SetUp and by tests that add rows after the first refresh. A failed insert is
    // reported with the database's own text.
    void add(int id, const QString& name, const QVariant& hdcp)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, HDCP) VALUES (?, ?, ?)"),
                            {id, name, hdcp}))
            << db.lastError().toStdString();
    }

    // Reads the display role as text, so it sees the formatted value rather than the stored one.
    QString cell(int row, int column) const { return model.index(row, column).data().toString(); }

    // Member order matters. The database exists before the model that reads it. The complaint
    // collector is installed before the tester, so the tester's first checks are heard.
    // Destruction runs in reverse, so the tester goes before the model it watches.
    test::TestDatabase db;
    ModelComplaints complaints;
    // Each column spec gives the source column, the caption, an optional formatter and an optional
    // alignment. Display order follows this list, not the select. The last argument names ID as
    // the key that rowOfKey and keyOf use. The Kind column's lambda turns ID into odd or even.
    RowModel model{db.dm(),
                   {{QStringLiteral("PNAME"), QStringLiteral("Name"), {}},
                    {QStringLiteral("JOINED"), QStringLiteral("Joined"), cell_format::date(QStringLiteral("M/d/yyyy"))},
                    {QStringLiteral("FEE"), QStringLiteral("Fee"), cell_format::cents(), Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("HDCP"), QStringLiteral("Index"), cell_format::fixed(1), Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("ID"), QStringLiteral("Kind"),
                     [](const QVariant& id) { return id.toInt() % 2 ? QStringLiteral("odd") : QStringLiteral("even"); }}},
                   {QStringLiteral("ID")}};
    // Warning mode makes the tester log what it finds instead of aborting, which is what lets
    // ModelComplaints collect it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(RowModelTest, ColumnsShowTheirCaptionsFormatsAndAlignment)
{
    ASSERT_TRUE(model.refresh());
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 5);
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column)
        captions << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions, QStringList({"Name", "Joined", "Fee", "Index", "Kind"}));

    // Row 0 is Ann under name order. Her 1205 cents show as 12.05, 8.26 rounds to 8.3, and ID 1 is
    // odd.
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              QStringList({"Ann", "8/2/2025", "12.05", "8.3", "odd"}));
    // Eve sorts after Cid into row 2, and her 3 * 1205 = 3615 cents show as 36.15.
    EXPECT_EQ(QStringList({cell(2, 0), cell(2, 2), cell(2, 3)}), QStringList({"Eve", "36.15", "-1.5"}));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A column given no alignment shows left-aligned and vertically centred.
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // Row 1 is Cid, ID 2. ValueRole gives the raw 2 * 1205 = 2410 behind the shown 24.10.
    EXPECT_EQ(model.index(1, 2).data(RowModel::ValueRole).toInt(), 2410) << "the stored value stays readable";
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(complaints.heard().isEmpty()) << complaints.heard().join('\n').toStdString();
}

TEST_F(RowModelTest, EmptyValuesShowAsEmptyCells)
{
    // A typed null double, so Dan's HDCP is stored empty rather than as zero.
    add(4, QStringLiteral("Dan"), QVariant(QMetaType::fromType<double>()));
    ASSERT_TRUE(model.refresh());
    const int dan = model.rowOfKey({4});
    // Dan sorts between Cid and Eve, which puts him at row 2.
    ASSERT_EQ(dan, 2);
    EXPECT_EQ(cell(dan, 3), QString());
    EXPECT_TRUE(complaints.heard().isEmpty()) << complaints.heard().join('\n').toStdString();
}

TEST_F(RowModelTest, RefreshFindsTheCurrentRowAgainByItsKey)
{
    ASSERT_TRUE(model.refresh());
    // Row 1 is Cid under name order, and his key is his ID.
    const QVariantList current = model.keyOf(1); // Cid
    ASSERT_EQ(current, QVariantList{2});

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // After Abe is added and Ann is removed, the order is Abe, Cid, Eve.
    add(7, QStringLiteral("Abe"), 3.0); // sorts before Cid
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM PLAYERS WHERE ID = 1")));
    ASSERT_TRUE(model.refresh());
    // The refresh signals a single model reset, not separate row inserts and removals.
    EXPECT_EQ(resets.count(), 1);
    // Cid happens to stay at row 1 because one row went in ahead of him and one came out. The
    // lookup itself goes by key, not by position.
    EXPECT_EQ(model.rowOfKey(current), 1);
    EXPECT_EQ(cell(model.rowOfKey(current), 0), QStringLiteral("Cid"));
    EXPECT_EQ(model.rowOfKey({1}), -1) << "a removed row is gone";
    EXPECT_EQ(model.value(0, QStringLiteral("PNAME")).toString(), QStringLiteral("Abe"));
    // There is no row 9, so keyOf gives an empty list.
    EXPECT_TRUE(model.keyOf(9).isEmpty());

    // New bound values, same select.
    model.setQuery(QStringLiteral("SELECT ID, PNAME, HDCP, ID * 1205 AS FEE, DATEADD(ID DAY TO DATE '2025-08-01') "
                                  "AS JOINED FROM PLAYERS WHERE ID < ? ORDER BY PNAME"),
                   {3});
    // Binding 3 keeps only IDs below 3. With Ann deleted, that leaves Cid alone.
    ASSERT_TRUE(model.refresh());
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(complaints.heard().isEmpty()) << complaints.heard().join('\n').toStdString();
}

TEST_F(RowModelTest, AFailedReadLeavesTheGridEmptyWithTheReason)
{
    ASSERT_TRUE(model.refresh());
    // A select against a missing table makes the refresh fail, and the three rows read earlier
    // must not linger.
    model.setQuery(QStringLiteral("SELECT ID, PNAME FROM NO_SUCH_TABLE"));
    QString error;
    EXPECT_FALSE(model.refresh(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("NO_SUCH_TABLE"))) << error.toStdString();
    EXPECT_EQ(model.rowCount(), 0);

    // This select runs, but it has no JOINED, which one grid column needs. The model checks its
    // columns against the select and fails with its own message.
    model.setQuery(QStringLiteral("SELECT ID, PNAME, HDCP, ID AS FEE FROM PLAYERS"));
    EXPECT_FALSE(model.refresh(&error));
    EXPECT_EQ(error, QStringLiteral("The grid's column JOINED is not in its select."));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(complaints.heard().isEmpty()) << complaints.heard().join('\n').toStdString();
}

} // namespace
