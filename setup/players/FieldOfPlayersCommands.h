#pragma once

class QWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::players {

class PlayersSession;

// The players screen's "Report" > "Preview" and "Print" of the "Field of Players", and Options > "Export Players".
// Each reports its own failure through the context.
void previewFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent);
void printFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent);
void exportFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent);

} // namespace pinvale::players
