#pragma once

#include "tests/support/TestDatabase.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

#include <gtest/gtest.h>

// Bound statements and row reads for database tests; a failure is reported with the statement and the server's
// message.
namespace pinvale::test {

// An empty integer value to bind.
inline QVariant nullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

inline bool run(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    const bool ok = db.exec(sql, values);
    EXPECT_TRUE(ok) << sql.left(300).toStdString() << "\n" << db.lastError().toStdString();
    return ok;
}

// Every row of a query, each as upper-case column name -> value.
inline QList<QVariantMap> rows(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db.dm().db());
    bool ok = q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    ok = ok && q.exec();
    EXPECT_TRUE(ok) << sql.left(300).toStdString() << "\n" << q.lastError().text().toStdString();
    QList<QVariantMap> out;
    while (ok && q.next()) {
        QVariantMap m;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            m.insert(rec.fieldName(i).toUpper(), q.value(i));
        out.push_back(m);
    }
    return out;
}

// The first row of a query (or an EXECUTE PROCEDURE's outputs); an empty map when there is none.
inline QVariantMap row(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    const auto all = rows(db, sql, values);
    return all.isEmpty() ? QVariantMap{} : all.front();
}

} // namespace pinvale::test
