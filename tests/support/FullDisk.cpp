/*
 * Gives a test a disk that really runs full: a tmpfs of the asked size is mounted on a fresh
 * temporary folder, so writes under path() meet the system's own out-of-space error. fill() pads a
 * filler file until at most `leave` bytes stay free, empty() deletes it, and the destructor
 * detaches the mount. When the folder or the mount fails, mounted() stays false and skipReason()
 * says why.
 */
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pinvale::test {

namespace {

// The one filler file fill() writes and empty() removes.
const char* const kFiller = "filler";

} // namespace

FullDisk::FullDisk(qint64 bytes, const QString& parent)
    : m_dir((parent.isEmpty() ? QDir::tempPath() : parent) + QStringLiteral("/fulldisk-XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_skipReason = QStringLiteral("no folder to mount the small disk on: ") + m_dir.errorString();
        return;
    }
    const QByteArray target = QFile::encodeName(m_dir.path());
    // For bytes = 65536 the options read "size=65536,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_skipReason = QStringLiteral("this test needs the right to mount a small disk (root), and the mount of %1 "
                                      "failed: %2")
                           .arg(m_dir.path(), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

qint64 FullDisk::freeBytes() const
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &disk) != 0)
        return -1;
    // Blocks free to unprivileged writers times the fragment size; -1 on failure, which also ends
    // fill()'s loop for any leave of 0 or more.
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

bool FullDisk::fill(qint64 leave)
{
    if (!m_mounted)
        return false;
    const QByteArray name = QFile::encodeName(QDir(m_dir.path()).filePath(QString::fromLatin1(kFiller)));
    // O_APPEND makes a second fill() add onto the first filler.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const std::vector<char> block(4096, 'x');
    while (freeBytes() > leave) {
        // At most one 4096-byte block, less near the end: free 10000 with leave 3000 asks 4096,
        // then only what remains above 3000.
        const qint64 want = std::min<qint64>(static_cast<qint64>(block.size()), freeBytes() - leave);
        // A failed or empty write (the disk is full) ends the loop; the final check then decides
        // the result.
        if (::write(file, block.data(), static_cast<size_t>(want)) <= 0)
            break;
    }
    ::close(file);
    return freeBytes() <= leave;
}

void FullDisk::empty()
{
    // Only the filler goes; the disk stays mounted for the rest of the test.
    QFile::remove(QDir(m_dir.path()).filePath(QString::fromLatin1(kFiller)));
}

} // namespace pinvale::test
