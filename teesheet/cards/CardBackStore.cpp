#include "teesheet/cards/CardBackStore.h"

#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"
#include "setup/tournament/EventRepository.h"

#include <QSqlRecord>

#include <utility>

namespace pinvale::teesheet {

namespace {

// A text blob may come back as bytes: the editor writes UTF-8.
QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

} // namespace

std::optional<CardBackStore::OwnRow> CardBackStore::ownRow(const CardBackKey& k, QString* error)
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
        return OwnRow{};
    return OwnRow{true, rows->first().value(0)};
}

std::optional<QString> CardBackStore::stored(const CardBackKey& k, QString* error)
{
    const std::optional<OwnRow> own = ownRow(k, error);
    if (!own || !own->exists)
        return std::nullopt;
    return textOf(own->card);
}

std::optional<QString> CardBackStore::open(const CardBackKey& k, QString* error)
{
    QString why;
    const std::optional<OwnRow> own = ownRow(k, &why);
    if (!own) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    m_readKey = k;
    m_read = *own;
    m_shown.reset();
    m_elsewhere.reset();
    if (own->exists)
        return textOf(own->card);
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
    if (m_readKey != k) {
        // A back never opened here: what it holds now is what was read.
        const std::optional<OwnRow> now = ownRow(k, error);
        if (!now)
            return false;
        m_readKey = k;
        m_read = *now;
        m_shown.reset();
        m_elsewhere.reset();
    }
    // A tournament's back still read from the template is added at its first save, changed or not.
    if (m_read.exists && m_shown && text == *m_shown && !m_elsewhere)
        return true;
    m_elsewhere.reset();
    const QByteArray bytes = text.toUtf8();
    const QVariantList key{k.key.plyfld, k.key.plyfldno, k.cardType};
    const QString keyCondition = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND CARDTYPE = ?");
    RowUpdateResult written;
    if (m_read.exists) {
        // The whole text is the compared value: Firebird compares text blobs by their contents, a back is small,
        // and unlike a hash an equal compare cannot take another machine's different text for the one read.
        written = updateChangedColumns(m_dm, QStringLiteral("CARD"), keyCondition, key,
                                       {{.column = QStringLiteral("CARD"), .read = m_read.card, .value = bytes}}, error);
        if (written.kind == RowUpdateResult::Failed)
            return false;
    } else {
        // Read as missing: added only while it still is.
        const std::optional<OwnRow> now = ownRow(k, error);
        if (!now)
            return false;
        written.kind = now->exists ? RowUpdateResult::ChangedElsewhere : RowUpdateResult::Written;
        if (!now->exists && !m_dm.exec(QStringLiteral("INSERT INTO CARD (PLYFLD, PLYFLDNO, CARDTYPE, CARD) "
                                                      "VALUES (?, ?, ?, ?)"),
                                       key + QVariantList{bytes}, error))
            return false;
    }
    if (written.kind != RowUpdateResult::Written) {
        m_elsewhere = ownRow(k, error);
        if (!m_elsewhere)
            return false;
        if (error)
            *error = changedElsewhereMessage(QStringLiteral("card back"), {QStringLiteral("the text")});
        return false;
    }
    if (!m_dm.commitRetaining(error))
        return false;
    m_read = {true, bytes};
    m_shown = text;
    return true;
}

std::optional<QString> CardBackStore::settleChangedElsewhere(bool loadStored)
{
    if (!m_elsewhere)
        return std::nullopt;
    m_read = *std::exchange(m_elsewhere, std::nullopt);
    if (!loadStored) {
        m_shown.reset(); // the typing is written at the next save, even unchanged from now on
        return std::nullopt;
    }
    m_shown.reset();
    return m_read.exists ? textOf(m_read.card) : QString();
}

} // namespace pinvale::teesheet
