#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QVariant>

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
//
// Other machines may edit the same back: a save writes only when the text was changed since it was shown, and
// only while the row still holds the text read (or is still missing). When another computer stored the back
// meanwhile, the save is refused and says so (changedElsewhere()); settleChangedElsewhere() decides what follows.
class CardBackStore
{
public:
    explicit CardBackStore(TDM& dm) : m_dm(dm) {}

    // The text the editor starts with; none with `error` when the read fails.
    std::optional<QString> open(const CardBackKey& key, QString* error = nullptr);
    // The text as the editor shows it after opening or loading it (its own rendering of what was read): a save of
    // the same text writes nothing.
    void shown(const QString& text) { m_shown = text; }
    bool save(const CardBackKey& key, const QString& text, QString* error = nullptr);

    // After a save refused because another computer stored the back since it was read.
    bool changedElsewhere() const { return m_elsewhere.has_value(); }
    // The operator's answer: the stored text to show (`loadStored`), or nothing when the typing stays and the next
    // save writes it over the other computer's.
    std::optional<QString> settleChangedElsewhere(bool loadStored);

    // The stored text of the key's own row, if it has one.
    std::optional<QString> stored(const CardBackKey& key, QString* error = nullptr);

private:
    // The key's own row as stored (its CARD column), or no row.
    struct OwnRow
    {
        bool exists = false;
        QVariant card;
    };
    std::optional<OwnRow> ownRow(const CardBackKey& key, QString* error);

    TDM& m_dm;
    std::optional<CardBackKey> m_readKey; // the back opened or last saved
    OwnRow m_read;                   // its row: what a save compares with
    std::optional<QString> m_shown;  // the text as shown after opening
    std::optional<OwnRow> m_elsewhere;
};

} // namespace pinvale::teesheet
