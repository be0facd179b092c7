#pragma once

#include "core/database/Domain.h"
#include "setup/formats/HoleFormats.h"

#include <optional>

namespace pinvale {

class TDM;

namespace formats {

// The FORMAT row of one round of one game: HOLE1..HOLE18 (empty values read as none).
struct FormatRowKey
{
    TournamentKey tournament;
    int tournNo = 0;
    int round = 1;
};

using StoredHoleCodes = std::array<std::optional<int>, kHoles>;

class HoleFormatRepository
{
public:
    explicit HoleFormatRepository(TDM& dm) : m_dm(dm) {}

    // The round's stored codes; an empty optional inside `found` when there is no row. False on a read error.
    bool load(const FormatRowKey& key, std::optional<StoredHoleCodes>* found, QString* error = nullptr);

    // Stores the codes in the round's row, creating it when there is none (never a second), committed at once.
    bool save(const FormatRowKey& key, const std::array<int, kHoles>& codes, QString* error = nullptr);

private:
    TDM& m_dm;
};

} // namespace formats
} // namespace pinvale
