#pragma once

#include <QHostAddress>
#include <QString>

#include <optional>

class QSettings;

// Where the board's web page is served: the port and the address listened on.
namespace pinvale::web {

inline constexpr quint16 kDefaultWebPort = 8080;

struct WebServing
{
    QHostAddress bind = QHostAddress::Any;
    quint16 port = kDefaultWebPort;
};

// `web/port` (and `web/bind`) of pinvale.ini: set, the board is served from the start. Nothing when `web/port` is
// not set; a problem naming the key when a value is no port or no address.
std::optional<WebServing> webServingFromIni(const QSettings& ini, QString* problem = nullptr);

// `web/bind` of pinvale.ini: the address named, or every address when the key is not set. Nothing, with a problem
// naming the key, when it names no address.
std::optional<QHostAddress> webBindFromIni(const QSettings& ini, QString* problem = nullptr);

// The address a phone on the club's network opens: the bound address, or for any address this machine's first
// address on a network (IPv4 before IPv6, the loopback only when there is no other).
QString webAddress(const QHostAddress& bind, quint16 port);

} // namespace pinvale::web
