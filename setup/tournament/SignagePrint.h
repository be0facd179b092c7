#pragma once

#include "setup/tournament/TQRSignage.h"

class QWidget;

namespace pinvale {

class ScreenContext;

// What the signage of the current tournament prints: the club's name lines, the tournament name and the players
// per team as the editor shows them.
SignageData signageData(const ScreenContext& context, SignKind kind);

// "Signage": the form previewed (printer check, preview, PDF offer, Save through the report services).
void previewSignage(ScreenContext& context, SignKind kind, QWidget* parent);

} // namespace pinvale
