#pragma once

#include "core/database/Domain.h"

#include <QRectF>
#include <QString>

#include <map>
#include <optional>

namespace pinvale {
class TDM;
}
namespace pinvale::report {
class Band;
class ImageItem;
class TextItem;
}

// The scoring codes on the cards and cart signs: a QR code of the address a group's phones open to enter its
// scores, with a line telling the players what it is for.
namespace pinvale::teesheet {

// The words printed beside each code.
QString scoringCodeCaption();

// The address each team's group opens, by team (T0_TM), for a round open to phones: the program's address on the
// club network (`clubAddress`, "http://192.168.1.20:8080/") and the group's path. Refused with the reason when the
// program does not serve on the club network or the round is not open to phones; nothing stored is touched.
std::optional<std::map<int, QString>> scoringLinks(TDM& dm, const TournamentKey& tournament, int round,
                                                   const QString& clubAddress, QString* error = nullptr);

// The code and its caption on a printout's band; each record shows its own group's code, or neither.
class ScoringCodeItems
{
public:
    ScoringCodeItems() = default;
    ScoringCodeItems(report::Band& band, const QRectF& code, const QRectF& caption, double captionPoints);
    // The group's address; an empty address prints neither item.
    void show(const QString& link);

private:
    report::ImageItem* m_code = nullptr;
    report::TextItem* m_caption = nullptr;
};

} // namespace pinvale::teesheet
