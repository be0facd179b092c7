#pragma once

#include "scoring/entry/ScoreEntryHandOvers.h"

#include <QString>

#include <vector>

namespace pinvale {
class TDM;
}

// What score entry hands to the windows its buttons open, and the skins' preparation.
namespace pinvale::scoring {

class ScoreEntrySession;

// Runs UPDCALL for the round and game with the totals triggers switched off; they are on again afterwards on every
// path. False with the reason when switching or the procedure failed.
bool prepareSkins(TDM& dm, const TournamentKey& key, int round, int game, QString* error);

SkinsHandOver skinsHandOver(const ScoreEntrySession& session);

// The mode-11 hand-over over `lines` (the screen keeps them); `tabCaption` is the round tab's caption.
HoleByHolePictures holeByHolePictures(const ScoreEntrySession& session, const std::vector<JPGOBj>& lines,
                                      const QString& tabCaption);

} // namespace pinvale::scoring
