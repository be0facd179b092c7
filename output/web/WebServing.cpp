/*
 * Reads the port and bind address of the web page from the ini file and builds the address a
 * client opens. webServingFromIni checks the port before asking webBindFromIni for the address,
 * and each function writes a problem only when given a place for it.
 */
#include "output/web/WebServing.h"

#include <QNetworkInterface>
#include <QSettings>

namespace pinvale::web {

std::optional<WebServing> webServingFromIni(const QSettings& ini, QString* problem)
{
    const QString portText = ini.value(QStringLiteral("web/port")).toString().trimmed();
    // Trimmed first, so a blank or whitespace-only value counts as unset and gives no problem.
    if (portText.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int port = portText.toInt(&ok);
    // Port 0 and values such as "70000" or "80a" are refused. toInt clears `ok` for text that is
    // not a number.
    if (!ok || port < 1 || port > 65535) {
        if (problem)
            *problem = QStringLiteral("web/port in pinvale.ini is no port (1 to 65535): %1").arg(portText);
        return std::nullopt;
    }
    const std::optional<QHostAddress> bind = webBindFromIni(ini, problem);
    if (!bind)
        return std::nullopt;
    WebServing serving;
    serving.port = static_cast<quint16>(port);
    serving.bind = *bind;
    return serving;
}

std::optional<QHostAddress> webBindFromIni(const QSettings& ini, QString* problem)
{
    QHostAddress bind = QHostAddress::Any;
    const QString bindText = ini.value(QStringLiteral("web/bind")).toString().trimmed();
    // An unset key keeps Any. Only text that setAddress cannot parse is refused.
    if (!bindText.isEmpty() && !bind.setAddress(bindText)) {
        if (problem)
            *problem = QStringLiteral("web/bind in pinvale.ini is no address of this machine: %1").arg(bindText);
        return std::nullopt;
    }
    return bind;
}

QString webAddress(const QHostAddress& bind, quint16 port)
{
    QHostAddress host = bind;
    // A null address also counts as "any".
    const bool any = bind == QHostAddress(QHostAddress::Any) || bind == QHostAddress(QHostAddress::AnyIPv4)
                     || bind == QHostAddress(QHostAddress::AnyIPv6) || bind.isNull();
    if (any) {
        host = QHostAddress(QHostAddress::LocalHost);
        const auto addresses = QNetworkInterface::allAddresses();
        // The IPv4 pass runs before the IPv6 pass, and the first address that fits wins. Loopback
        // stays only when neither pass finds one.
        for (const bool ipv4 : {true, false}) {
            const auto found = std::find_if(addresses.begin(), addresses.end(), [ipv4](const QHostAddress& a) {
                return !a.isLoopback() && !a.isLinkLocal()
                       && (a.protocol() == QAbstractSocket::IPv4Protocol) == ipv4;
            });
            if (found != addresses.end()) {
                host = *found;
                break;
            }
        }
    }
    const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(host.toString())
                             : host.toString();
    return QStringLiteral("http://%1:%2/").arg(name).arg(port);
}

} // namespace pinvale::web
