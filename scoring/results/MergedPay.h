#pragma once

#include "core/util/ExactMoney.h"
#include "scoring/results/MgRepObj.h"
#include "scoring/results/Ranking.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// Merged pay: everything a tournament pays, added up per player. Amounts arrive in cents from the games, skins and
// junk; a player's row collects them with a detail per amount, the merged currency option acts on each total, and
// the rows are ranked by money. No limit on players or details.
namespace pinvale::results {

// One amount paid to one player.
struct MergedContribution
{
    int playerId = 0;
    QString name;         // the player's name as the paying page shows it
    qint64 cents = 0;
    QString source;       // the detail added to an existing row
    QString place;        // place text of a game ("1st "), empty elsewhere
    QString newRowSource; // the detail of a row this amount opens; empty: the same as `source`
};

struct MergedDetail
{
    QString source;
    QString place;
    qint64 cents = 0;
};

// One totals row after ranking.
struct MergedRow
{
    int playerId = 0;
    QString name;          // "   " + the player's name
    qint64 cents = 0;      // the total after the merged currency option
    std::vector<MergedDetail> details;
    int rank = 0;
    QString rankedName;    // " 1.    Name", "10.    Name"
    QString moneyText;     // "150.50"
};

struct MergedPayResult
{
    std::vector<MergedRow> rows; // largest first, rows without money cut
    qint64 totalCents = 0;       // the sum of the totals shown
};

class MergedPayBuilder
{
public:
    // A player already listed gets the detail (amounts above 0) and the amount; a new player is listed only for an
    // amount above 0.
    void add(const MergedContribution& contribution);
    // Applies `mergedConversion` to each total, orders largest first (equal totals in the order players first
    // appeared), ranks and cuts the rows without money.
    MergedPayResult finish(CurrencyConversion mergedConversion) const;

private:
    std::vector<MergedRow> m_rows;
};

// The rank prefix: " 3. " below 10, "12. " from 10.
QString rankPrefix(int rank);
// "Total: " and the amount in its shortest decimal form: 15050 -> "Total: 150.5", 15000 -> "Total: 150".
QString mergedTotalText(qint64 cents);

// The details tree: per row "name____money" with children " source-place, money" for details above 0.
struct MergedTreeNode
{
    QString text;
    QStringList children;
};
std::vector<MergedTreeNode> mergedTree(const std::vector<MergedRow>& rows);
// `mglist`: a player line per row followed by its detail lines.
MergedMoneyList mergedMoneyList(const std::vector<MergedRow>& rows);
// The ranked entry each totals row carries for printing: pn[0] the name cell, pamount the total, pid[0] the id.
TTObj mergedEntry(const MergedRow& row);

} // namespace pinvale::results
