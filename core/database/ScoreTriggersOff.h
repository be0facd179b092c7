#pragma once

#include <QStringList>

namespace pinvale {

class TDM;

// Switches every active trigger of SCORES off for the life of the object and back on when it ends, on error
// paths too. Bulk repairs of score rows use it so that the scoring cascade does not run for every row.
class ScoreTriggersOff
{
public:
    explicit ScoreTriggersOff(TDM& dm);
    ~ScoreTriggersOff();
    ScoreTriggersOff(const ScoreTriggersOff&) = delete;
    ScoreTriggersOff& operator=(const ScoreTriggersOff&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    TDM& m_dm;
    QStringList m_switchedOff;
    bool m_ok = true;
    QString m_error;
};

// Switches one trigger active or inactive and commits, so that compiled procedures see the change at once.
bool setTriggerActive(TDM& dm, const QString& trigger, bool active, QString* error = nullptr);

} // namespace pinvale
