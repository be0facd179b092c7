/*
 * Opens, writes and checks pinvale.ini. writeIniSettings creates a missing file empty with
 * owner-only permissions before QSettings::sync fills it, removes the file again if sync wrote
 * nothing, and otherwise reapplies the owner-only rule. checkIniFile reads the file on its own,
 * line by line, stops at the first line that is not text or is not a comment, a section or
 * key=value inside a section, and records where each key is set for later messages.
 */
#include "core/util/IniSettings.h"

#include "core/util/AppPaths.h"
#include "core/util/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace pinvale {

std::unique_ptr<QSettings> openIniSettings()
{
    // Reading makes nothing: the file comes with the first values written to it.
    return std::make_unique<QSettings>(paths::iniFile(), QSettings::IniFormat);
}

void protectIniFile()
{
    QFile::setPermissions(paths::iniFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool writeIniSettings(QSettings& ini, QString* error)
{
    // The file may come to hold passwords: a new one is made readable by its owner only before anything goes in,
    // and is not left behind empty when there was nothing to write.
    QFile file(ini.fileName());
    // This short-circuits: an existing file, a folder that cannot be made or a failed open each
    // leave made false and the file untouched here.
    const bool made = !file.exists() && paths::ensureFolder(QFileInfo(file).absolutePath()) &&
                      file.open(QIODevice::WriteOnly);
    if (made) {
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ini.sync();
    // Only a file made by this call is removed when empty; an existing empty file is kept and
    // protected.
    if (made && QFileInfo(ini.fileName()).size() == 0)
        QFile::remove(ini.fileName());
    else
        protectIniFile();
    if (ini.status() == QSettings::NoError)
        return true;
    QString why = whyNotWritable(ini.fileName());
    // When the file can be written, a failed status is taken to mean that its content is not in
    // settings format.
    if (why.isEmpty())
        why = QStringLiteral("it is not a settings file");
    if (error)
        *error = QStringLiteral("The settings file %1 could not be written: %2.")
                     .arg(QDir::toNativeSeparators(ini.fileName()), why);
    return false;
}

QString iniLineProblem(const QString& path, int line, const QString& what)
{
    return QStringLiteral("The settings file %1, line %2: %3").arg(QDir::toNativeSeparators(path)).arg(line).arg(what);
}

namespace {

// A line as the message quotes it: short, and free of what a message box cannot show.
QString quoted(const QString& line)
{
    // Lines longer than 60 characters are cut and marked with an ellipsis.
    constexpr int kShown = 60;
    QString shown = line.trimmed();
    if (shown.size() > kShown)
        shown = shown.left(kShown) + QStringLiteral("\u2026");
    return u'"' + shown + u'"';
}

bool isText(QStringView line)
{
    for (const QChar c : line)
        if ((c.category() == QChar::Other_Control && c != u'\t') || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

} // namespace

IniFileCheck checkIniFile(const QString& path)
{
    IniFileCheck check;
    if (!QFileInfo::exists(path))
        return check;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        check.problem = QStringLiteral("The settings file %1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString());
        return check;
    }
    const QByteArray bytes = file.readAll();
    QString section;
    int number = 0;
    // Lines are split on LF with a trailing CR dropped, so LF and CRLF files count lines alike;
    // number starts at 1.
    for (QByteArray raw : bytes.split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A fresh stateless decoder for each line, so hasError reports an error in that line only.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8(raw);
        // NUL bytes, control characters other than tab, and replacement characters all count as
        // not text.
        if (utf8.hasError() || raw.contains('\0') || !isText(line)) {
            check.problem = iniLineProblem(path, number, QStringLiteral("this is not text."));
            return check;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            // "[]" fails the size check; "[ ]" passes it but gives an empty section name, so the
            // keys that follow are reported as in no section.
            if (!trimmed.endsWith(u']') || trimmed.size() < 3) {
                check.problem = iniLineProblem(path, number, quoted(line) + QStringLiteral(" is not a [section]."));
                return check;
            }
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        // The key is what precedes the first '='; a line that starts with '=', or has only spaces
        // before it, is refused. The value may hold further '=' signs.
        if (equals <= 0 || trimmed.left(equals).trimmed().isEmpty()) {
            check.problem = iniLineProblem(path, number, quoted(line) + QStringLiteral(" is not key=value."));
            return check;
        }
        if (section.isEmpty()) {
            check.problem = iniLineProblem(path, number, quoted(line) + QStringLiteral(" is in no [section]."));
            return check;
        }
        // A repeated key keeps the line of its last occurrence, since insert replaces the earlier
        // entry.
        check.lines.insert(section + u'/' + trimmed.left(equals).trimmed(), number);
    }
    return check;
}

} // namespace pinvale
