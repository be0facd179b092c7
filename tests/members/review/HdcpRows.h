#pragma once

#include "tests/support/SqlRows.h"

#include <QDate>

#include <optional>

// HDCP rows for the handicap review tests, written as a posting leaves them.
namespace pinvale::test {

// Two members and the day their newest postings are dated.
inline constexpr int kAnn = 12;
inline constexpr int kBob = 13;
inline const QDate kDay{2025, 3, 15};

struct HdcpRowSpec
{
    int plyerid = kAnn;
    QDate plyfld{2024, 6, 1};
    int plyfldno = 0;
    int rndno = 1;
    int league = -1;
    std::optional<double> differential = 10.0; // empty: a round posted without a differential
    QVariant gross = 90;
    QVariant adjusted = 88;
};

inline bool addHdcpRow(TestDatabase& db, const HdcpRowSpec& r)
{
    return run(db,
               QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, ADJ_SCORE, "
                              "CRS_NAME, CRS_RATING, CRS_SLOPE, DIFFERENTIAL) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 'Old Course', 72, 113, ?)"),
               {r.plyerid, r.plyfld, r.plyfldno, r.rndno, r.league, r.gross, r.adjusted,
                r.differential ? QVariant(*r.differential) : QVariant(QMetaType::fromType<double>())});
}

// Every HDCP row in a fixed order, for comparing the table before and after.
inline QList<QVariantMap> allHdcpRows(TestDatabase& db)
{
    return rows(db, QStringLiteral("SELECT * FROM HDCP ORDER BY PLYERID, LEAGUE, PLYFLD, PLYFLDNO, RNDNO"));
}

} // namespace pinvale::test
