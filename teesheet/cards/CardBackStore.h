#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {

// The CARD row of one tournament and card type: the back's text as the editor edits it.
struct CardBackKey
{
    TournamentKey key{};
    int cardType = 2;
    bool operator==(const CardBackKey&) const = default;
};

// The editor's row of CARD. Opening finds the row; a tournament's missing row starts from the template
// tournament's text for the card type (type 1 borrows type 3's, whose back it prints). Saving writes the one row
// of the key, adding it only when it is missing, and commits.
class CardBackStore
{
public:
    explicit CardBackStore(TDM& dm) : m_dm(dm) {}

    // The text the editor starts with; none with `error` when the read fails.
    std::optional<QString> open(const CardBackKey& key, QString* error = nullptr);
    bool save(const CardBackKey& key, const QString& text, QString* error = nullptr);

    // The stored text of the key's own row, if it has one.
    std::optional<QString> stored(const CardBackKey& key, QString* error = nullptr);

private:
    TDM& m_dm;
};

} // namespace pinvale::teesheet
