#pragma once

#include <QByteArray>

#include <optional>

namespace pinvale {

// `count` bytes from the operating system's secure random source (getrandom), for secrets a guest on the network
// must not guess. Nothing when the source cannot give them: a caller never falls back to a weaker one.
std::optional<QByteArray> secureRandomBytes(int count);

} // namespace pinvale
