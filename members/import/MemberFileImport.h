#pragma once

#include "members/import/ImportOutcome.h"

#include <QByteArray>

namespace pinvale {

class TDM;

// Reads a member file (member number, last name, first name, gender, index, handicap system number per line) into
// PLAYERS: a line whose first name, last name and member number match a stored member (ignoring case) updates that
// member's index; any other line adds a member. Every line is checked before it is stored; a line that cannot be
// stored is listed and the import goes on. A malformed file changes nothing. Commits once at the end.
ImportOutcome importMembers(TDM& dm, const QByteArray& file);

} // namespace pinvale
