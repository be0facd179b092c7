/*
 * Wraps std::filesystem and POSIX calls in functions that return true on success, or false with a
 * readable sentence in the optional error text. That sentence takes its reason from the system's
 * error message. whyNotWritable probes a path the way a save would use it and returns an empty
 * string when every step succeeds.
 */
#include "core/util/FileErrors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace pinvale {

namespace {

std::filesystem::path nativePath(const QString& path)
{
    // encodeName gives the bytes the system uses for the file name.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString systemReason(const std::error_code& code)
{
    return QString::fromLocal8Bit(code.message());
}

QString systemReason(int errorNumber)
{
    return systemReason(std::error_code(errorNumber, std::generic_category()));
}

bool copyFileOver(const QString& from, const QString& to, QString* error)
{
    std::error_code failure;
    // The library calls a folder in the way an invalid argument; the system's word for it is plainer.
    if (std::filesystem::is_directory(nativePath(to)))
        failure = std::make_error_code(std::errc::is_a_directory);
    else
        std::filesystem::copy_file(nativePath(from), nativePath(to), std::filesystem::copy_options::overwrite_existing,
                                   failure);
    if (failure)
        return failWith(error, QStringLiteral("Cannot copy %1 to %2: %3.").arg(from, to, systemReason(failure)));
    return true;
}

bool renameFileOver(const QString& from, const QString& to, QString* error)
{
    std::error_code failure;
    std::filesystem::rename(nativePath(from), nativePath(to), failure);
    if (failure)
        return failWith(error, QStringLiteral("Cannot rename %1 to %2: %3.").arg(from, to, systemReason(failure)));
    return true;
}

bool makeFolder(const QString& path, QString* error)
{
    std::error_code failure;
    std::filesystem::create_directories(nativePath(path), failure);
    if (failure)
        return failWith(error, QStringLiteral("Cannot create the folder %1: %2.").arg(path, systemReason(failure)));
    return true;
}

QString whyNotWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const bool existed = QFileInfo::exists(path);
    // Opening for append with O_CREAT tests write access without truncating an existing file.
    const int file = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return systemReason(errno);
    ::close(file);
    // Only a file this probe created is removed again.
    if (!existed)
        ::unlink(name.constData());
    // mkstemp fills the X's with a unique name in the same folder, testing that a new file can be
    // made beside the target.
    QByteArray beside = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.pinvale-probe-XXXXXX"));
    const int probe = ::mkstemp(beside.data());
    if (probe < 0)
        return systemReason(errno);
    // A full disk still lets files be made and opened; only writing into them fails. The probe takes as much as
    // the file holds now, which a save that replaces it writes anew.
    const std::vector<char> bytes(static_cast<std::size_t>(std::max<qint64>(1, QFileInfo(path).size())), '\n');
    const ssize_t written = ::write(probe, bytes.data(), bytes.size());
    // A short write counts as a full disk (ENOSPC).
    const int writeError = written < 0 ? errno : (static_cast<std::size_t>(written) < bytes.size() ? ENOSPC : 0);
    ::close(probe);
    ::unlink(beside.constData());
    if (writeError != 0)
        return systemReason(writeError);
    // An empty result means every probe step succeeded.
    return {};
}

} // namespace pinvale
