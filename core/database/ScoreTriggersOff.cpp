#include "core/database/ScoreTriggersOff.h"

#include "core/database/TDM.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace pinvale {

bool setTriggerActive(TDM& dm, const QString& trigger, bool active, QString* error)
{
    // Trigger names cannot be bound; only plain catalogue names are accepted.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    const QString name = trigger.trimmed().toUpper();
    if (!plainName.match(name).hasMatch()) {
        if (error)
            *error = QStringLiteral("Not a trigger name: %1").arg(trigger);
        return false;
    }
    return dm.exec(QStringLiteral("ALTER TRIGGER %1 %2").arg(name, active ? QStringLiteral("ACTIVE")
                                                                           : QStringLiteral("INACTIVE")),
                   {}, error) &&
           dm.commitRetaining(error);
}

ScoreTriggersOff::ScoreTriggersOff(TDM& dm) : m_dm(dm)
{
    QSqlQuery query(dm.db());
    if (!query.exec(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS "
                                   "WHERE RDB$RELATION_NAME = 'SCORES' AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                   "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"))) {
        m_ok = false;
        m_error = sqlErrorText(query.lastError());
        return;
    }
    QStringList active;
    while (query.next())
        active << query.value(0).toString();
    query.finish();
    for (const QString& trigger : active) {
        if (!setTriggerActive(dm, trigger, false, &m_error)) {
            m_ok = false;
            return;
        }
        m_switchedOff << trigger;
    }
}

ScoreTriggersOff::~ScoreTriggersOff()
{
    for (const QString& trigger : m_switchedOff)
        setTriggerActive(m_dm, trigger, true);
}

} // namespace pinvale
