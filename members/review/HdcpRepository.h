#pragma once

#include "members/review/HandicapFigures.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// The key of one HDCP row.
struct HdcpKey
{
    int plyerid = 0;
    QDate plyfld;
    int plyfldno = 0;
    int rndno = 0;
    int league = -1;
    bool operator==(const HdcpKey&) const = default;
};

// One posting of a member's handicap list as the review shows it.
struct HdcpPosting
{
    HdcpKey key;
    QString course;
    std::optional<int> gross;
    std::optional<int> adjusted;
    std::optional<double> rating;
    std::optional<int> slope;
    std::optional<double> differential;
};

// What the review shows of one member's list: the index the database works out and the postings that count,
// lowest differential first (postings without one last).
struct HandicapList
{
    std::optional<double> index;
    std::vector<HdcpPosting> postings;
};

// The handicap history (HDCP) as the handicap review reads and writes it; every value is bound. Each change is
// committed (commit-retaining) before it returns; a failed statement or commit returns false with the database's
// text.
class HdcpRepository
{
public:
    explicit HdcpRepository(TDM& dm) : m_dm(dm) {}

    // The member's list with the index INSPROC computes from `storedIndex`, read inside a savepoint that is rolled
    // back: the list is what INSPROC's tidying leaves, while the history itself stays as it was.
    std::optional<HandicapList> review(int plyerid, int league, std::optional<double> storedIndex,
                                       QString* error = nullptr);

    // A score posted by hand on `date` in list `league`; its key, or empty on failure.
    std::optional<HdcpKey> post(int plyerid, int league, QDate date, const ManualScore& score,
                                QString* error = nullptr);
    // The row of `key` takes the typed score; its gross score is emptied.
    bool correct(const HdcpKey& key, const ManualScore& score, QString* error = nullptr);

    // The member's rows of that round in every list.
    bool removeRound(const HdcpKey& key, QString* error = nullptr);
    // Every row of the member in every list.
    bool removeMember(int plyerid, QString* error = nullptr);
    // Every row of every player of the event (date and number), every round and list.
    bool removeEvent(QDate plyfld, int plyfldno, QString* error = nullptr);

    // Posts the member's scored rounds of the list again (REDOHDCP).
    bool repost(int plyerid, int league, QString* error = nullptr);

private:
    bool changed(bool ok, QString* error);

    TDM& m_dm;
};

} // namespace pinvale
