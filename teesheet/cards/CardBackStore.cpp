#include "teesheet/cards/CardBackStore.h"

#include "core/database/TDM.h"
#include "setup/tournament/EventRepository.h"

#include <QSqlRecord>

namespace pinvale::teesheet {

namespace {

// A text blob may come back as bytes: the editor writes UTF-8.
QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

} // namespace

std::optional<QString> CardBackStore::stored(const CardBackKey& k, QString* error)
{
    QString why;
    const auto rows = m_dm.rows(QStringLiteral("SELECT CARD FROM CARD WHERE PLYFLD = ? AND PLYFLDNO = ? AND CARDTYPE = ?"),
                                {k.key.plyfld, k.key.plyfldno, k.cardType}, &why);
    if (!rows) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    if (rows->isEmpty())
        return std::nullopt;
    return textOf(rows->first().value(0));
}

std::optional<QString> CardBackStore::open(const CardBackKey& k, QString* error)
{
    QString why;
    if (auto own = stored(k, &why))
        return own;
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    const TournamentKey shared = templateTournament();
    if (k.key == shared)
        return QString();
    if (auto text = stored({shared, k.cardType}, &why))
        return text;
    if (k.cardType == 1)
        if (auto text = stored({shared, 3}, &why))
            return text;
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return QString();
}

bool CardBackStore::save(const CardBackKey& k, const QString& text, QString* error)
{
    const QByteArray bytes = text.toUtf8();
    const auto updated = m_dm.execCounted(
        QStringLiteral("UPDATE CARD SET CARD = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND CARDTYPE = ?"),
        {bytes, k.key.plyfld, k.key.plyfldno, k.cardType}, error);
    if (!updated)
        return false;
    if (*updated == 0 &&
        !m_dm.exec(QStringLiteral("INSERT INTO CARD (PLYFLD, PLYFLDNO, CARDTYPE, CARD) VALUES (?, ?, ?, ?)"),
                   {k.key.plyfld, k.key.plyfldno, k.cardType, bytes}, error))
        return false;
    return m_dm.commitRetaining(error);
}

} // namespace pinvale::teesheet
