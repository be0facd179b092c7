#pragma once

#include <QString>
#include <QTemporaryDir>

// A real disk that runs full: a small memory file system mounted on a folder of its own for the test that asks for
// it, so that the program meets "No space left on device" from the system and not from a stand-in. Mounting needs
// the right to mount (root in the test machine); where it is missing, `skipReason` says so and the test skips.
namespace pinvale::test {

class FullDisk
{
public:
    // A disk of `bytes` (whole pages) at a new folder under `parent` (the system's temporary folder when empty).
    explicit FullDisk(qint64 bytes, const QString& parent = {});
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_dir.path(); }

    // Takes every free byte but `leave` with a filler file; true when the disk then has no more than that free.
    bool fill(qint64 leave = 0);
    // Frees what fill() took.
    void empty();
    qint64 freeBytes() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_skipReason;
};

} // namespace pinvale::test
