#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {

// AskRosterEmail's question.
QString rosterEmailQuestion();

// The blind copies of the e-mailed roster, each address followed by ";": the tournament's players' distinct
// addresses while the e-mail switch is on, else the configured sender's own address alone (empty when none is
// configured).
std::optional<QString> rosterBlindCopies(TDM& dm, const TournamentKey& key, bool emailBCCList,
                                         const QString& senderAddress, QString* error = nullptr);

} // namespace pinvale::teesheet
