#include "core/util/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>

namespace pinvale {

std::optional<QByteArray> secureRandomBytes(int count)
{
    if (count < 0)
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        // Blocks only until the kernel's pool is first seeded; a signal may cut a read short.
        const ssize_t got = getrandom(bytes.data() + filled, static_cast<size_t>(bytes.size() - filled), 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        filled += got;
    }
    return bytes;
}

} // namespace pinvale
