#pragma once

#include "core/database/Domain.h"
#include "members/import/ImportOutcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// What adds one entry to the field of the players screen's game (its add_plyr). Nothing when the entry is stored,
// else the reason it was not.
class EntryAdder
{
public:
    virtual ~EntryAdder() = default;
    virtual std::optional<QString> add_plyr(int plyerid, const QString& zname, int hdcp, double dex, int team_no,
                                            int capt, bool itisateam, bool port, const QString& flight, int teeord,
                                            int orgord, int female) = 0;
};

struct FieldImportOptions
{
    TournamentKey key;
    int game = 0;       // the game whose team numbers new teams follow
    int p_perteam = 1;  // players per team
    bool blind = false; // blind-drawn event: every player on a team of its own
    EntryAdder* adder = nullptr;
};

// Reads a tournament file (team number, last name, first name, index, member number per line) into the field: a
// member number of exactly one active member enters that member, anything else a non-member with the next free
// non-member id. Team events number their teams on from the game's highest team number in file order. A first
// line whose first field is not a whole number other than 0 is a heading and skipped. A malformed file adds
// nobody. Commits once at the end.
ImportOutcome importField(TDM& dm, const QByteArray& file, const FieldImportOptions& options);

} // namespace pinvale
