#pragma once

#include "scoring/results/SkinsJunkSession.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::results {

// "Individual Junk" and "Event Junk": a round's junk counts with "+" and "-", the money of each line, the purse
// choice (its own purse per round, or counted as skins) and "&Calculate".
class JunkPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Individual,
        Event,
    };
    JunkPage(ScreenContext& context, SkinsJunkSession& session, Kind kind, QWidget* parent = nullptr);

    // The round choice refilled (the game's rounds for team junk), its first item or `round` chosen, then shown.
    void setupPage(bool calculate);
    void showGame(int index);
    // "&Calculate": the rows posted, the grid loaded with its money.
    void calculate();
    std::function<bool()> spanTees = [] { return true; };

signals:
    void gameChosen(int index);

private:
    JunkSettings* settings() const;
    int firstRound() const;
    int chosenRound() const;
    void loadGrid(bool withMoney);
    void step(int delta);
    void purseClicked(JunkPurse box, bool ticked);
    void showPurses();

    ScreenContext& m_context;
    SkinsJunkSession& m_session;
    Kind m_kind;
    QComboBox *m_event = nullptr, *m_rounds = nullptr;
    QTableWidget* m_grid = nullptr;
    QCheckBox *m_gross = nullptr, *m_net = nullptr;
    QWidget* m_pursePanel = nullptr;
    std::array<QWidget*, 6> m_purseLines{};
    std::array<QLineEdit*, 6> m_purses{};
    std::array<QLabel*, 6> m_counts{};
    QLabel* m_disabled = nullptr;
    std::optional<JunkGrid> m_shown;
};

} // namespace pinvale::results
