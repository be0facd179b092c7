#pragma once

#include "setup/players/FieldImports.h"

#include <QDialog>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace pinvale::players {

class FieldCommands;

// "Import players": the tournaments the field can come from, newest first, and "Import" with "Players" or
// "Players and Scores". The import runs through the players screen's commands; the dialog closes afterwards.
class Tportfrm : public QDialog
{
    Q_OBJECT
public:
    Tportfrm(FieldCommands& commands, QWidget* parent = nullptr);

    // Imports the tournament of list row `row`: what "Players" / "Players and Scores" do.
    bool importRow(int row, bool withScores);
    QMenu* importMenu() const { return m_importMenu; }

private:
    void refreshChoices();

    FieldCommands& m_commands;
    std::vector<SourceTournament> m_sources;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_import = nullptr;
    QMenu* m_importMenu = nullptr;
    QAction* m_withScores = nullptr;
};

} // namespace pinvale::players
