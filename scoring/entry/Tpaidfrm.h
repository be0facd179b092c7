#pragma once

#include "core/database/Domain.h"

#include <QDialog>

#include <optional>

class QLabel;
class QSpinBox;

namespace pinvale {
class TDM;
}

namespace pinvale::scoring {

// "Handicap": overwrites one player's playing handicap from the round shown through the main event's last round.
// OK writes (one unit, committed) and closes; a refused write is shown and the dialog stays open.
class Tpaidfrm : public QDialog
{
    Q_OBJECT
public:
    struct Fields
    {
        TournamentKey key;
        int plyerid = 0;
        int tourn_no = kMainEvent;
        std::optional<int> hdcp; // the row's HDCP
        QString zname;
        int rndno = 1;        // the round shown
        int total_rounds = 1; // the main event's rounds
    };

    Tpaidfrm(TDM& dm, Fields fields, QWidget* parent = nullptr);

    int handicap() const;

private:
    void okClicked();

    TDM& m_dm;
    Fields m_fields;
    QLabel* NameLabel = nullptr;
    QSpinBox* HdcpSpin = nullptr;
    QLabel* TextLine = nullptr;
};

} // namespace pinvale::scoring
