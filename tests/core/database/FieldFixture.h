#pragma once

// Installs the field procedures and insert triggers from their sources (so the tests also run before the objects
// join the installation lists) and offers short reads of the SCORES rows.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

namespace pinvale::test {

class FieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
    }

    int count(const QString& where, const QVariantList& values = {})
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE ") + where, values).toInt();
    }

    // One column of a person's row (or of team `team`'s summary row when plyerid is -99).
    QVariant value(const QString& column, int plyerid, int round, int net, int team = 0)
    {
        return db.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                        "AND PLYERID = ? AND RNDNO = ? AND NET = ? AND (T0_TM = ? OR ? = 0)")
                             .arg(column),
                         {kPf, kPfn, plyerid, round, net, team, team});
    }

    // The distinct values of a column over all rows of a person.
    QList<QVariant> values(const QString& column, int plyerid)
    {
        QList<QVariant> out;
        for (const auto& r : rows(db, QStringLiteral("SELECT DISTINCT %1 AS V FROM SCORES WHERE PLYERID = ?")
                                          .arg(column),
                                  {plyerid}))
            out << r.value(QStringLiteral("V"));
        return out;
    }

    TestDatabase db;
};

} // namespace pinvale::test
