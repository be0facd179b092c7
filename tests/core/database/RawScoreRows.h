#pragma once

// Small writers of tournament rows for the tests of procedures that only read scores. Tests write the rows inside
// a ScoreTriggersOff scope, so the rows hold exactly the values given, whichever recompute triggers the database
// carries; several tournaments (PLYFLDNO) can share one test database.

#include "core/database/Domain.h"
#include "core/database/ScoreTriggersOff.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <map>
#include <stdexcept>

namespace pinvale::test {

inline const QDate kPlayDate(2024, 6, 1);

inline void execOrThrow(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    if (!db.exec(sql, values))
        throw std::runtime_error((sql + QStringLiteral(": ") + db.lastError()).toStdString());
}

// Inserts one row; the column names are the test's own literals, the values are bound.
inline void insertRow(TestDatabase& db, const QString& table, const QVariantMap& columns)
{
    QStringList marks;
    QVariantList values;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        marks << QStringLiteral("?");
        values << it.value();
    }
    execOrThrow(db,
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, QStringList(columns.keys()).join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
}

// Hole values by hole number; holes not named stay empty.
using HoleValues = std::map<int, int>;

inline QVariantMap holeColumns(const HoleValues& holes)
{
    QVariantMap columns;
    for (const auto& [hole, value] : holes)
        columns.insert(holeColumn(hole), value);
    return columns;
}

// A whole card: 0 leaves a hole empty.
inline HoleValues card(const std::array<int, 18>& values)
{
    HoleValues holes;
    for (int h = 0; h < 18; ++h) {
        if (values[static_cast<std::size_t>(h)] != 0)
            holes[h + 1] = values[static_cast<std::size_t>(h)];
    }
    return holes;
}

// A course whose 18 holes have the given pars and stroke indexes.
inline void addCourse(TestDatabase& db, int id, const std::array<int, 18>& pars, const std::array<int, 18>& caps)
{
    QVariantMap columns{{QStringLiteral("ID"), id}, {QStringLiteral("NAME"), QStringLiteral("Course %1").arg(id)}};
    for (int h = 0; h < 18; ++h) {
        columns.insert(parColumn(h + 1), pars[static_cast<std::size_t>(h)]);
        columns.insert(capColumn(h + 1), caps[static_cast<std::size_t>(h)]);
    }
    insertRow(db, QStringLiteral("COURSE"), columns);
}

inline std::array<int, 18> sameOnEveryHole(int value)
{
    std::array<int, 18> values{};
    values.fill(value);
    return values;
}

// Stroke indexes equal to the hole numbers.
inline std::array<int, 18> holeOrderIndexes()
{
    std::array<int, 18> caps{};
    for (int h = 0; h < 18; ++h)
        caps[static_cast<std::size_t>(h)] = h + 1;
    return caps;
}

// The EVENT row of game `game` of tournament (kPlayDate, plyfldno) with the given columns.
inline void addEvent(TestDatabase& db, int plyfldno, int game, const QVariantMap& columns)
{
    QVariantMap all = columns;
    all.insert(QStringLiteral("PLYFLD"), kPlayDate);
    all.insert(QStringLiteral("PLYFLDNO"), plyfldno);
    all.insert(QStringLiteral("TOURN_NO"), game);
    insertRow(db, QStringLiteral("EVENT"), all);
}

// A SCORES row of tournament (kPlayDate, plyfldno): the given columns over bookkeeping defaults (round 1,
// DUMMY 1).
inline void addScoreRow(TestDatabase& db, int plyfldno, const QVariantMap& columns)
{
    QVariantMap all{{QStringLiteral("RNDNO"), 1}, {QStringLiteral("DUMMY"), 1}};
    for (auto it = columns.begin(); it != columns.end(); ++it)
        all.insert(it.key(), it.value());
    all.insert(QStringLiteral("PLYFLD"), kPlayDate);
    all.insert(QStringLiteral("PLYFLDNO"), plyfldno);
    insertRow(db, QStringLiteral("SCORES"), all);
}

inline QVariantMap merged(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace pinvale::test
