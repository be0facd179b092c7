#pragma once

#include "core/database/DatabaseLogin.h"
#include "core/database/TDM.h"

#include <ostream>

namespace pinvale::test {

// What makes a database whole, counted in its catalogue and its settings row: a database a start set up completely
// counts as the template does.
struct DatabaseMakeUp
{
    int tables = -1, columns = -1, indexes = -1, uniqueIndexes = -1, generators = -1, procedures = -1, functions = -1,
        triggers = -1, stamp = -1, settingsRows = -1;
    bool operator==(const DatabaseMakeUp&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DatabaseMakeUp& m)
{
    return out << m.tables << " tables, " << m.columns << " columns, " << m.indexes << " indexes (" << m.uniqueIndexes
               << " unique), " << m.generators << " generators, " << m.procedures << " procedures, " << m.functions
               << " functions, " << m.triggers << " triggers, stamp " << m.stamp << ", " << m.settingsRows
               << " settings rows";
}

// The make-up of the database at `location`; every count -1 when it cannot be opened.
inline DatabaseMakeUp makeUpOf(const QString& location, const Credentials& login)
{
    DatabaseMakeUp makeUp;
    // A connection name of its own: tests count databases from several threads at once.
    TDM dm(QStringLiteral("make-up-") + location);
    if (!dm.open(location, login.user, login.password))
        return makeUp;
    dm.afterDisconnect = nullptr;
    const auto count = [&dm](const char* sql) { return dm.scalar(QString::fromLatin1(sql)).toInt(); };
    makeUp.tables = count("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                          "AND RDB$VIEW_BLR IS NULL");
    makeUp.columns = count("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.indexes = count("SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.uniqueIndexes = count("SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                 "AND RDB$UNIQUE_FLAG = 1");
    makeUp.generators = count("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.functions = count("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.procedures = count("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.triggers = count("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    makeUp.stamp = count("SELECT MAX(D18) FROM REGISTRY");
    makeUp.settingsRows = count("SELECT COUNT(*) FROM REGISTRY");
    return makeUp;
}

} // namespace pinvale::test
