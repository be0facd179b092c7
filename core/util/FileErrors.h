#pragma once

#include <QString>

#include <system_error>

// File operations on the program's own files (backups, the database template, pinvale.ini, reports, pictures)
// that say why they failed in the system's words ("No space left on device", "Permission denied"), so that a
// message names what the user can mend.
namespace pinvale {

QString systemReason(const std::error_code& code);
QString systemReason(int errorNumber); // an errno value

// Copies `from` over `to`. False with "Cannot copy <from> to <to>: <reason>." in `error`.
bool copyFileOver(const QString& from, const QString& to, QString* error = nullptr);

// Renames `from` to `to` in one step, replacing `to`. False with "Cannot rename <from> to <to>: <reason>.".
bool renameFileOver(const QString& from, const QString& to, QString* error = nullptr);

// Creates the folder and its parents when missing. False with "Cannot create the folder <path>: <reason>.".
bool makeFolder(const QString& path, QString* error = nullptr);

// Why `path` cannot be written now: the system's reason for opening it, or for making and filling a file beside it
// (as a save that replaces the file does), such as a disk with no space left. Empty when all of it works; nothing
// is left behind.
QString whyNotWritable(const QString& path);

} // namespace pinvale
