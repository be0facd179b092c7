#pragma once

#include "core/database/Domain.h"
#include "setup/flights/FlightNames.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace pinvale {

class ScreenContext;

// "Flight Names": the names reports show for a tournament's flight letters, or the template tournament's default
// names (numofflights 0 or less). Closing, by "OK" or the window, writes the names that were changed.
class TFNmesFrm : public QDialog
{
    Q_OBJECT
public:
    TFNmesFrm(ScreenContext& context, const TournamentKey& tournament, int numofflights, QWidget* parent = nullptr);

    int numofflights() const { return m_numofflights; }
    // False when the rows could not be read or created (the error was shown); the dialog then has nothing to edit.
    bool isLoaded() const { return m_loaded; }

    void done(int result) override;

private:
    void load();
    std::vector<flights::FlightName> editedNames() const;

    ScreenContext& m_context;
    TournamentKey m_key;
    int m_numofflights = 0;
    bool m_loaded = false;
    std::vector<flights::FlightName> m_opened;
    std::array<QLabel*, flights::kMaxFlights> m_letters{};
    std::array<QLineEdit*, flights::kMaxFlights> m_names{};
};

} // namespace pinvale
