/*
 * Keeps the "show on the club network" choice in the ini file and switches the web service to
 * match it. To untick, switchServing stops the service and removes the port key. To tick, it
 * builds the serving from `web/bind` and the typed port, starts the service, and only then stores
 * the port.
 */
#include "output/board/BoardNetworkSetting.h"

#include "core/util/IniSettings.h"
#include "output/web/BoardWebService.h"

#include <QSettings>

namespace pinvale::board {

namespace {

const QString kPortKey = QStringLiteral("web/port");

} // namespace

std::optional<web::WebServing> servingWhenTicked(const QSettings& ini, quint16 port, QString* problem)
{
    const std::optional<QHostAddress> bind = web::webBindFromIni(ini, problem);
    if (!bind)
        return std::nullopt;
    web::WebServing serving;
    serving.bind = *bind;
    serving.port = port;
    return serving;
}

quint16 portOffered(const QSettings& ini)
{
    bool ok = false;
    const int port = ini.value(kPortKey).toString().trimmed().toInt(&ok);
    // A missing, non-numeric or out-of-range value falls back to the default port, so "0" or
    // "70000" both give kDefaultWebPort.
    return ok && port >= 1 && port <= 65535 ? static_cast<quint16>(port) : web::kDefaultWebPort;
}

bool keepServing(QSettings& ini, std::optional<quint16> port, QString* error)
{
    if (port)
        ini.setValue(kPortKey, QString::number(*port));
    else
        ini.remove(kPortKey);
    // Writes the file right away, so an unwritable file is reported here and not at shutdown.
    return writeIniSettings(ini, error);
}

bool switchServing(web::BoardWebService& service, QSettings& ini, bool on, quint16 port, QString* error)
{
    if (!on) {
        service.stop();
        return keepServing(ini, std::nullopt, error);
    }
    const std::optional<web::WebServing> serving = servingWhenTicked(ini, port, error);
    // A bad address or a failed start returns before keepServing, so the ini keeps its previous
    // state.
    if (!serving || !service.start(*serving, error))
        return false;
    return keepServing(ini, port, error);
}

} // namespace pinvale::board
