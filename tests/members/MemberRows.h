/*
 * Adds one player through run(): the id also fills MEMBER as text, PNAME is "last, first" built
 * from the two names, and DELETED is 0 unless a caller passes another value.
 */
#pragma once

#include "tests/support/SqlRows.h"

// PLAYERS rows for the membership tests.
namespace pinvale::test {

inline void addPlayer(TestDatabase& db, int id, const QString& last, const QString& first, const QString& gender,
                      const QVariant& deleted = 0)
{
    run(db,
        QStringLiteral("INSERT INTO PLAYERS (ID, MEMBER, PNAME, FNAME, LNAME, GENDER, DELETED) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, QString::number(id), last + QStringLiteral(", ") + first, first, last, gender, deleted});
}

} // namespace pinvale::test
