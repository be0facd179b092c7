#pragma once

#include "teesheet/roundrobin/RoundRobinReports.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::teesheet {

// "Round Robin Reports": the pairings report by round or by team, for every group and round or the chosen ones,
// or for the team chosen in the schedule tree.
class TRRPrintFrm : public QDialog
{
    Q_OBJECT
public:
    struct Source
    {
        const TRoundRobinObject* rr = nullptr;
        QStringList groupNames{};
        QString date{}, title{};
        bool useSponsor = false;
    };
    TRRPrintFrm(ScreenContext& context, Source source, const QTreeWidget* scheduleTree, const QString& buttonCaption,
                QWidget* parent = nullptr);

    // The choice the report prints.
    RoundRobinReportChoice choice() const;
    // The report type or "Specific Team " changed, or the dialog is shown.
    void follow();
    void printReport();

    int group = 0; // group of the team selected in the schedule tree
    int team = -1; // that team's number

private:
    ScreenContext& m_context;
    Source m_source;
    const QTreeWidget* m_scheduleTree;
    QRadioButton* m_byRound = nullptr;
    QRadioButton* m_byTeam = nullptr;
    QSpinBox* m_group = nullptr;
    QWidget* m_roundPanel = nullptr;
    QSpinBox* m_round = nullptr;
    QCheckBox* m_specificTeam = nullptr;
};

} // namespace pinvale::teesheet
