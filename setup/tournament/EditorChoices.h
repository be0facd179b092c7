#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed item lists and texts of the tournament editor's option controls.
namespace pinvale {

// "Full", "95%", "90 %", ... "70 %": the handicap allowances (HDCP% men and women, "% Team Hdcp:").
const QStringList& allowanceItems();
// The "% Team Hdcp:" item of a stored TMCAP_PCENT (100, 95 .. 70); any other value or NULL shows "Full".
int teamHandicapItem(std::optional<int> stored);
// The TMCAP_PCENT of an item; 100 for "Full" or no item.
int teamHandicapPercent(int item);

// A date as the editor shows it (the program's short date format m/d/yyyy).
QString shortDate(const QDate& date);

} // namespace pinvale
