#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// Every PLAYERS row (hidden ones too) in id order as the member import reads it back: member number, last name,
// first name and gender as quoted text, the index with two decimals (empty when none), the handicap system number.
std::optional<QByteArray> memberExportFile(TDM& dm, QString* error);

// Writes the export to `path` as a whole or not at all; false with the reason, naming the file, in `error`.
bool exportMembers(TDM& dm, const QString& path, QString* error);

} // namespace pinvale
