#pragma once

#include <QHash>
#include <QSettings>
#include <QString>

#include <memory>

namespace pinvale {

// pinvale.ini in the base folder: what must not be built into the program (database location and logins, mail
// server and account). The file is kept readable by its owner only.
std::unique_ptr<QSettings> openIniSettings();

// Restricts pinvale.ini to its owner; call after writing to it.
void protectIniFile();

// Writes what was set on pinvale.ini to the file and restricts it to its owner. False with the file and the
// system's reason in `error` when it could not be written.
bool writeIniSettings(QSettings& ini, QString* error = nullptr);

// What reading pinvale.ini found before the program relies on it.
struct IniFileCheck
{
    QString problem;           // what stops the start, naming the file and the line; empty when usable
    QHash<QString, int> lines; // "section/key" -> the line that sets it
};

// Reads the file as the settings will: text (UTF-8), each line blank, a comment (; or #), a [section], or
// key=value inside a section. A missing file is usable (the defaults hold).
IniFileCheck checkIniFile(const QString& path);

// The text that names the file and its line in a problem.
QString iniLineProblem(const QString& path, int line, const QString& what);

} // namespace pinvale
