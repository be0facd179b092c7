#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::results {

class SkinsJunkSession;
struct SkinsResult;
struct SkinsSettings;

// "Individual Skins" and "Event Skins": a skins settings row shown as controls, "&Calculate", the skins tree over
// the winnings grid. Everything it decides is the session's; the page shows and collects.
class SkinsPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Individual,
        Event,
    };
    SkinsPage(ScreenContext& context, SkinsJunkSession& session, Kind kind, QWidget* parent = nullptr);

    // setup_skins_page / Tm_setup_skins_page: shows the rows and calculates.
    void setupPage();
    void calculate();
    // The event choice changed (here or on the junk page): rows of the game, the round panels of its rounds.
    void showGame(int index);
    bool spanTees() const;
    // Teams of mixed course groups can only play spanning tees: "Span Tees" is ticked (with its handler).
    void tickSpanTees();

signals:
    void gameChosen(int index);

private:
    SkinsSettings* settings() const;
    void showSettings();
    void showGroupPanels();
    void spanClicked(bool ticked);
    void flightsClicked(bool ticked);
    void purseEdited(QLineEdit* edit, int* value, const QString& field);
    void showResult(const SkinsResult& result);

    ScreenContext& m_context;
    SkinsJunkSession& m_session;
    Kind m_kind;
    QComboBox* m_event = nullptr;
    QCheckBox *m_gross = nullptr, *m_net = nullptr, *m_span = nullptr, *m_flights = nullptr;
    QCheckBox *m_junkGross = nullptr, *m_junkNet = nullptr;
    std::array<QWidget*, 6> m_roundPanels{};
    std::array<QCheckBox*, 6> m_rounds{};
    std::array<QLineEdit*, 6> m_grossPurse{}, m_netPurse{};
    std::array<QWidget*, 6> m_groupPurses{};
    std::array<std::array<QLineEdit*, 6>, 4> m_groupGross{}, m_groupNet{};
    std::array<std::array<QLabel*, 6>, 4> m_groupLabels{};
    std::array<QCheckBox*, 4> m_groups{};
    QWidget* m_groupPanel = nullptr;
    QLabel* m_disabled = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTableWidget* m_winnings = nullptr;
    bool m_showing = false;
};

} // namespace pinvale::results
