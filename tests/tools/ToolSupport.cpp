/*
 * Gives the engine tools their shared helpers. `warn` and `fail` write the application name and a
 * message to standard error. `openDatabase` checks that the file exists and logs in with the
 * administrator credentials from the ini. When the open fails, it replaces the engine's error with
 * a message that names the path. `printLine` writes one CSV record per call, and `wholeNumber`
 * turns argument text into an int or nothing.
 */
#include "tests/tools/ToolSupport.h"

#include "core/database/DatabaseLogin.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace pinvale::tools {

void warn(const QString& message)
{
    const QByteArray text = (QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n').toUtf8();
    // The message is encoded to UTF-8 first and written as raw bytes, so the stream's text mode
    // does no conversion.
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

int fail(const QString& message, int code)
{
    warn(message);
    return code;
}

namespace {

// The embedded engine of another process holds the file: the program itself, open on it, is the usual one.
bool heldByAnotherEngine(const QString& engineError)
{
    return engineError.contains(QStringLiteral("already opened with engine instance"), Qt::CaseInsensitive) ||
           engineError.contains(QStringLiteral("\"lock\" operation"), Qt::CaseInsensitive);
}

} // namespace

bool openDatabase(TDM& dm, const QString& path, bool readOnly, QString* error)
{
    // Checking first gives a missing path its own message instead of whatever the engine would
    // report for it.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no database file \"%1\"").arg(path);
        return false;
    }
    // The program's own first login: the administrator from pinvale.ini, SYSDBA unless configured.
    const Credentials login = loginConfigFromIni().admin;
    const bool opened = readOnly ? dm.openReadOnly(path, login.user, login.password, error)
                                 : dm.open(path, login.user, login.password, error);
    // The in-use explanation is given only when the engine's text matches one of the held-file
    // phrases. The engine's own text is still kept as %2, and any other failure gets the generic
    // message.
    if (!opened && heldByAnotherEngine(*error))
        *error = QStringLiteral("the database \"%1\" is in use: Pinvale (or another tool) has it open on this machine, "
                                "and an embedded database serves one program at a time. Close Pinvale first, or run "
                                "the tool on a copy of the file (engine: %2)")
                     .arg(path, *error);
    else if (!opened)
        *error = QStringLiteral("cannot open \"%1\": %2").arg(path, *error);
    return opened;
}

void printLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields) {
        // A field is quoted when it has a comma, quote, CR or LF, or leading or trailing blanks.
        // Inner quotes are doubled, so 5" putt is printed as "5"" putt".
        const bool needsQuotes = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
                                 field.contains(u'\r') || field != field.trimmed();
        quoted << (needsQuotes ? u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"' : field);
    }
    const QByteArray line = (quoted.join(u',') + QStringLiteral("\r\n")).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // Trimming means " 12 " gives 12, while "12a" or an empty argument gives nothing.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace pinvale::tools
