#pragma once

#include "output/web/WebServing.h"

#include <optional>

class QSettings;

// "Show on the club network" as this machine keeps it in pinvale.ini: ticked, `web/port` holds the port served, so
// the program serves the board again from its next start; unticked, that key goes. `web/bind`, where whoever set
// the machine up names the one address to serve on, stays as it is either way.
namespace pinvale::web {
class BoardWebService;
}

namespace pinvale::board {

// What ticking the box serves: the port typed, on the address `web/bind` names (every address without it). Nothing,
// with the problem naming the key, when `web/bind` is no address.
std::optional<web::WebServing> servingWhenTicked(const QSettings& ini, quint16 port, QString* problem = nullptr);

// The port the box offers while the board is not served: the one kept, else the usual one.
quint16 portOffered(const QSettings& ini);

// Keeps the box's state, the port served or none, in pinvale.ini. False with the file and the reason.
bool keepServing(QSettings& ini, std::optional<quint16> port, QString* error = nullptr);

// The box ticked or unticked: the board served on the port typed (on `web/bind`'s address) or no longer, and the
// choice kept for the next start. False with what to tell: a port that cannot be used or an address that is none
// (nothing is kept then), or a choice that could not be kept (the board is served or not, as chosen).
bool switchServing(web::BoardWebService& service, QSettings& ini, bool on, quint16 port, QString* error = nullptr);

} // namespace pinvale::board
