/*
 * Looks up a fixed procedure name for a skins family and game, prepares one EXECUTE PROCEDURE call
 * with that family's parameter count, then runs it once per hole, reading one result row into a
 * SkinHole. If preparing fails, the object stays invalid with its error text, and hole() returns
 * nothing.
 */
#include "core/database/SkinProcedure.h"
#include "core/util/OptionalValues.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"

#include <QSqlError>
#include <QVariant>

#include <array>

namespace pinvale {
namespace {

// Procedure names come only from here: callers pick a family and a game, never pass text.
constexpr std::array<std::array<const char*, kGameCount>, 3> kNames{{
    {"SKG0", "SKG1", "SKG2", "SKG3", "SKG4", "SKG5", "SKG6", "SKG7", "SKG8"},
    {"SKN0", "SKN1", "SKN2", "SKN3", "SKN4", "SKN5", "SKN6", "SKN7", "SKN8"},
    {"SKT0", "SKT1", "SKT2", "SKT3", "SKT4", "SKT5", "SKT6", "SKT7", "SKT8"},
}};

} // namespace

QString skinProcedureName(SkinFamily family, int game)
{
    // Rejecting games outside 0..8 keeps the table lookup in bounds.
    if (game < 0 || game >= kGameCount)
        return {};
    return QString::fromLatin1(kNames[static_cast<std::size_t>(family)][static_cast<std::size_t>(game)]);
}

SkinProcedure::SkinProcedure(TDM& dm, SkinFamily family, int game) : m_family(family), m_query(dm.db())
{
    const QString name = skinProcedureName(family, game);
    if (name.isEmpty()) {
        m_error = QStringLiteral("There is no game %1; skins are kept for games 0 to 8.").arg(game);
        return;
    }
    // Net procedures take netKind as a ninth argument; gross and team take eight.
    const QString parameters = family == SkinFamily::Net ? QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?")
                                                         : QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?");
    m_valid = m_query.prepare(QStringLiteral("EXECUTE PROCEDURE %1(%2)").arg(name, parameters));
    if (!m_valid)
        m_error = sqlErrorText(m_query.lastError());
}

std::optional<SkinHole> SkinProcedure::hole(const SkinField& field, int hole)
{
    if (!m_valid)
        return std::nullopt;
    const QVariantList values{field.plyfld, field.plyfldno, field.round, field.groupFrom, field.groupTo, hole,
                              QString(field.flightFrom), QString(field.flightTo), field.netKind};
    // For gross and team only indices 0..7 are bound, so netKind is left out.
    const int count = m_family == SkinFamily::Net ? 9 : 8;
    for (int i = 0; i < count; ++i)
        m_query.bindValue(i, values.at(i));
    // A call that returns no row counts as a failure, just as a refused call does.
    if (!m_query.exec() || !m_query.next()) {
        m_error = sqlErrorText(m_query.lastError());
        return std::nullopt;
    }
    SkinHole result;
    result.won = m_query.value(0).toInt() == 1;
    result.score = optionalInt(m_query.value(1));
    result.name = m_query.value(2).toString();
    result.id = optionalInt(m_query.value(3));
    result.count = m_query.value(4).toInt();
    // Finishing releases the result so the same prepared query can run for the next hole.
    m_query.finish();
    return result;
}

} // namespace pinvale
