#pragma once

#include "scoring/phones/PhoneKeys.h"
#include "scoring/phones/PhoneWrite.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// What the phones' page sends and reads: a hole to save, and its group's card.
namespace pinvale::web {

// {"player": id, "hole": n, "strokes": n or null, "seen": n or null}, those four members and no other, each a whole
// number (or null where allowed). Nothing, with what is wrong, for anything else; the ranges are checked by the
// write.
std::optional<scoring::HoleWrite> parseHoleWrite(const QByteArray& body, QString* why = nullptr);

// The group's card as stored now: its round, start, lock and whether the round is closed to phones, the holes it
// plays and the hole it starts on, and each player's name, pars, strokes and net strokes (null where no score is
// stored; a net of 0 or less is a score). Nothing, with the reason, when it cannot be read.
std::optional<QByteArray> groupCardJson(TDM& dm, const scoring::KeyedGroup& group, QString* error = nullptr);
// The answer to a save that was stored when its card could not be read back: the hole's value as stored (null when
// cleared), which the phone shows as saved, taking the whole card at its next poll.
QByteArray storedWithoutCardJson(std::optional<int> stored);

} // namespace pinvale::web
