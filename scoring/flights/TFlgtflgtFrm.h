#pragma once

#include "core/shell/AreaScreen.h"
#include "scoring/flights/FlightVsFlight.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace pinvale::flights {

// "Flight vs Flight": the flights of a flighted game placed by the sum of their best team totals, for one round and
// through that round. Opened from score entry on its game and round.
class TFlgtflgtFrm : public AreaScreen
{
    Q_OBJECT

public:
    TFlgtflgtFrm(ScreenContext& context, FlightGame game, QWidget* parent = nullptr);

    // "Calculate".
    void do_calc();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void SpinChange();
    void ClearFlightGrid(QTableWidget* grid);
    void fillGrid(QTableWidget* grid, const std::vector<FlightRow>& rows);
    QTableWidget* makeGrid(const QString& name, const QRect& at);

    FlightVsFlight m_flights;
    QLabel *labevent = nullptr, *R_Label = nullptr, *R2_Label = nullptr;
    QTableWidget *R_Grid = nullptr, *R2_Grid = nullptr;
    QSpinBox *FlightSpin = nullptr, *SpinRnd = nullptr;
    QPushButton *Button1 = nullptr, *ExtBut = nullptr;
};

// Registers the screen score entry's "Flight vs Flight" opens.
void registerFlightVsFlightScreen();

} // namespace pinvale::flights
