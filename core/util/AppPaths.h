#pragma once

#include <QString>

// Every file and folder the program uses derives from one base folder: $PINVALE_HOME when set, else
// ~/.local/share/Pinvale. Tests point PINVALE_HOME at a temporary folder.
namespace pinvale::paths {

QString baseFolder();
QString databaseFolder();      // <base>/db
QString databaseFile();        // <base>/db/VORL.gdb
QString backupFolder();        // <base>/BMP
QString reportFolder();        // <base>/VYX_Reports
QString leaderBoardFolder();   // <base>/VYX_LBoards
QString pictureScratchFolder();// <base>/WMFImages
QString iniFile();             // <base>/pinvale.ini
QString playersImportCopy();   // <base>/db/players.txt
QString scoresImportCopy();    // <base>/db/score.txt

// Creates the folder (and its parents) when missing; false when it cannot be created.
bool ensureFolder(const QString& path);

} // namespace pinvale::paths
