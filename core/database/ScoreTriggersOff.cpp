/*
 * Switches the user triggers of SCORES off and back on through ALTER TRIGGER, committing each
 * change at once. The constructor lists the active triggers, then switches them off one by one.
 * The destructor switches on only those recorded in m_switchedOff.
 */
#include "core/database/ScoreTriggersOff.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale {

bool setTriggerActive(TDM& dm, const QString& trigger, bool active, QString* error)
{
    // Trigger names cannot be bound; only plain catalogue names are accepted.
    const QString name = trigger.trimmed().toUpper();
    if (!isPlainSqlName(name)) {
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
    QStringList active;
    // System triggers and triggers already inactive are left out, so the destructor leaves them as
    // they were.
    if (!dm.forEachRow(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS "
                                      "WHERE RDB$RELATION_NAME = 'SCORES' AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                      "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"),
                       {},
                       [&active](const QSqlRecord& row) {
                           active << row.value(0).toString();
                           return true;
                       },
                       &m_error)) {
        m_ok = false;
        return;
    }
    // If a switch fails part-way, m_ok turns false and the triggers already switched off stay
    // recorded, so the destructor still restores them.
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
