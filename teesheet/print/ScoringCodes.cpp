/*
 * Builds the QR scoring codes printed on cards and cart signs. scoringLinks first reads each
 * team's phone-entry address for a round from PHONEKEYS, keyed by team number. A printout then
 * owns one ScoringCodeItems on its band and calls show with the current record's link. An empty
 * link, or a code that cannot be drawn, hides both the picture and its caption together.
 */
#include "teesheet/print/ScoringCodes.h"

#include "core/database/TDM.h"
#include "core/report/Band.h"
#include "core/report/QrCodeImage.h"

#include <QSqlRecord>

namespace pinvale::teesheet {

namespace {

// Each module of the code as a square of pixels: the picture is stretched to its box on paper, and a module of one
// pixel would be smoothed into its neighbours there; a reader needs sharp edges.
constexpr int kPixelsPerModule = 8;

} // namespace

QString scoringCodeCaption()
{
    return QStringLiteral("Scan to enter your group's scores");
}

std::optional<std::map<int, QString>> scoringLinks(TDM& dm, const TournamentKey& tournament, int round,
                                                   const QString& clubAddress, QString* error)
{
    QString base = clubAddress.trimmed();
    // Trailing slashes are dropped, so "host:8080/" and "host:8080" both give links of the form
    // "host:8080/s/<key>". An address that is blank after trimming is refused before any query
    // runs.
    while (base.endsWith(u'/'))
        base.chop(1);
    if (base.isEmpty()) {
        if (error)
            *error = QStringLiteral("The scoring codes need the leader board on the club network: set its port in "
                                    "pinvale.ini and start the program again.");
        return std::nullopt;
    }
    std::map<int, QString> links;
    // Revoked keys are skipped, and a NULL REVOKED counts as not revoked.
    const bool read = dm.forEachRow(
        QStringLiteral("SELECT SCORINGKEY, TEAMS FROM PHONEKEYS WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                       "AND COALESCE(REVOKED, 0) = 0"),
        {tournament.plyfld, tournament.plyfldno, round},
        [&](const QSqlRecord& r) {
            const QString link = base + QStringLiteral("/s/") + r.value(0).toString().trimmed();
            // TEAMS holds a comma list, so "3,4" gives teams 3 and 4 the same link. Entries that
            // are not numbers are skipped, and a team listed in two rows keeps the link of the row
            // read last.
            for (const QString& team : r.value(1).toString().split(u',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const int number = team.toInt(&ok);
                if (ok)
                    links[number] = link;
            }
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    // A round with no usable key is reported as not open to phones, even though the query itself
    // succeeded.
    if (links.empty()) {
        if (error)
            *error = QStringLiteral("Round %1 is not open to phones: choose \"Scores from phones\" in Score Entry "
                                    "first, then print the scoring codes.")
                         .arg(round);
        return std::nullopt;
    }
    return links;
}

ScoringCodeItems::ScoringCodeItems(report::Band& band, const QRectF& code, const QRectF& caption, double captionPoints)
    : m_code(&band.addImage(QStringLiteral("ScoringCode"), code, {}, report::ImageFit::KeepAspectCentered)),
      m_caption(&band.addText(QStringLiteral("ScoringCodeCaption"), caption, scoringCodeCaption(),
                              report::ReportFont::arial(captionPoints, true), Qt::AlignCenter))
{
    m_caption->wordWrap = true;
    // Both items start hidden until a record supplies its link.
    show({});
}

void ScoringCodeItems::show(const QString& link)
{
    // A default-constructed object has no band items, so show does nothing.
    if (!m_code)
        return;
    const QImage code = link.isEmpty() ? QImage() : report::qrCodeImage(link);
    // Each side grows by kPixelsPerModule, so a 25×25 code becomes 200×200. FastTransformation
    // copies pixels without smoothing, which keeps the module edges sharp.
    m_code->image = code.isNull() ? QImage()
                                  : code.scaled(code.size() * kPixelsPerModule, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation);
    m_code->visible = !code.isNull();
    m_caption->visible = !code.isNull();
}

} // namespace pinvale::teesheet
