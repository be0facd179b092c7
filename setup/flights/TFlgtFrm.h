#pragma once

#include "setup/flights/FlightChange.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace pinvale {

// What the players screen shows in "Change Flight" for the entry whose flight letter was clicked.
struct ChangeFlightEntry
{
    bool teamGame = false;
    QString name;
    QString letter;   // the entry's THE_FLIGHT
    int flights = 1;  // the main event's number of flights
};

// The shared "Change Flight" dialog, created hidden at start and reused. `ask` shows it modally; after "OK" it
// returns the choice with a letter the box offers (others are refused with a message, the dialog staying open),
// after "Cancel" nothing, with `retval` 0.
class TFlgtFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TFlgtFrm(QWidget* parent = nullptr);

    std::optional<flights::FlightChoice> ask(const ChangeFlightEntry& entry);

    int retval = 0;

    void accept() override;

private:
    void fill(const ChangeFlightEntry& entry);

    int m_flights = 1;
    QLabel* m_heading = nullptr;
    QLabel* m_name = nullptr;
    QComboBox* DBFlght = nullptr;
    QSpinBox* NumTms = nullptr;
    QLabel* m_units = nullptr;
    QCheckBox* CB2 = nullptr;
    std::optional<flights::FlightChoice> m_choice;
};

extern TFlgtFrm* FlgtFrm;

} // namespace pinvale
