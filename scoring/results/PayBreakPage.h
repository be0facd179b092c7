#pragma once

#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/PayBreak.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pinvale::results {

class GamePayRow;

// What the Pay Break page needs of the results form.
class PayBreakHost
{
public:
    virtual ~PayBreakHost() = default;
    virtual GamePayRow& payRow() = 0;         // the game list's current row
    virtual bool truncateCurrency() const = 0;
    virtual bool roundCurrency() const = 0;
    virtual std::vector<ListedBreak> listedBreaks() const = 0; // the list's games in list order
    virtual std::optional<GameRow> storedGame(int code) = 0;
    virtual void payRowSaved() = 0;           // the list shows the saved row again
    virtual void reportError(const QString& message) = 0;
};

// The "Pay Break" page: one percent box and one pay-out box per paid place, the base pay and its choice, and the
// percentage used. A changed box is saved to the game row when it is left; a game without percentages first gets
// the default break for its places.
class PayBreakSheet : public QWidget
{
    Q_OBJECT

public:
    PayBreakSheet(PayBreakHost& host, QWidget* parent = nullptr);

    // ShowPayBreak: lays the page out for the current row; false when writing the default break failed.
    bool ShowPayBreak();
    void ShowPayOuts();
    // A percent or pay-out box changed and not yet left is saved as if left.
    void completePendingEdit();
    bool editPending() const { return m_percentChanged || m_moneyChanged; }
    // True while the default break is being written (selecting the game must not lay the page out again).
    bool writingDefaults() const { return m_writingDefaults; }

    int basePayChoice() const;
    void setBasePayChoice(int choice);

    // "Update": the break of the first other game of the same places and purse.
    void Button2Click();

private:
    void percentExit(int place);
    void moneyExit(int place);
    void basePayExit();
    bool saveRow();
    void showPercent(int place);

    PayBreakHost& m_host;
    std::array<QLabel*, kPayPlaceCount> m_placeNumber{};
    std::array<QLineEdit*, kPayPlaceCount> m_percent{};
    std::array<QLineEdit*, kPayPlaceCount> m_payOut{};
    QLabel *m_hint = nullptr, *m_updateHint = nullptr, *m_percentCaption = nullptr, *m_payOutCaption = nullptr,
           *m_used = nullptr;
    QPushButton* m_update = nullptr;
    QWidget* m_panel = nullptr;
    QLineEdit* m_basePay = nullptr;
    QButtonGroup* m_basePayChoice = nullptr;
    bool m_percentChanged = false, m_moneyChanged = false, m_writingDefaults = false;
    int m_editedPlace = 0;
};

} // namespace pinvale::results
