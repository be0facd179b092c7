#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// The three skins procedure families: gross skins, net skins (full or half net) and team skins.
enum class SkinFamily { Gross, Net, Team };

// Name of the skins procedure of a family for game 0 (the main event) to 8, from a fixed table ("SKG0" ... "SKT8");
// an empty string for a game outside 0..8.
QString skinProcedureName(SkinFamily family, int game);

// Which entries compete for a skin: one round of a tournament, a range of course groups (1 to 5 spans every tee,
// 5 taking in teams of mixed groups) and a range of flights ("A" to "Z" for the whole field).
struct SkinField
{
    QDate plyfld;
    int plyfldno = 0;
    int round = 1;
    int groupFrom = 1;
    int groupTo = 5;
    QChar flightFrom = u'A';
    QChar flightTo = u'Z';
    int netKind = 1; // net family only: 1 full net rows, 2 half-net rows
};

// The database's decision on one hole.
struct SkinHole
{
    bool won = false;         // a skin was won outright
    std::optional<int> score; // the lowest score of the hole; empty when nobody scored it
    QString name;             // the winner (a team's first player for team skins)
    std::optional<int> id;    // the winner's player id, or the team number for team skins
    int count = 0;            // entries sharing the lowest score
};

// One skins procedure, prepared once and asked hole by hole.
class SkinProcedure
{
public:
    SkinProcedure(TDM& dm, SkinFamily family, int game);

    bool isValid() const { return m_valid; }
    QString errorText() const { return m_error; }

    // The skin of hole 1..18; empty with errorText() set when the database refuses the call.
    std::optional<SkinHole> hole(const SkinField& field, int hole);

private:
    TDM& m_dm;
    SkinFamily m_family;
    QSqlQuery m_query;
    bool m_valid = false;
    QString m_error;
};

} // namespace pinvale
