#pragma once

#include "output/printing/ResultLine.h"
#include "output/printing/ResultReportForm.h"

#include <optional>
#include <vector>

namespace pinvale::output {

enum class CertificateLayout
{
    Horizontal, // "Horizontal": portrait, one column, four to a page
    SideBySide, // "Side by side ": landscape, two columns, two to a page
};

struct CertificateInput
{
    std::vector<mnObj> lines;
    bool showamount = false;
    QString startingNumber;   // the "Starting Certificate Number" box; empty: no numbers
    QString expiration;       // "Custom expiration notice"
    QString tournamentName;
};

// Award certificates: one per line with player money, numbered from the box. A spacer follows each certificate
// but every fourth (horizontal) or second (side by side) printed, whatever lines were skipped.
class Tqrgiftform : public ResultReportForm
{
public:
    Tqrgiftform(CertificateInput input, CertificateLayout layout);

    bool suppressed() const override { return m_input.lines.empty(); }
    // After a prepare: the number after the last one printed (none without numbering).
    std::optional<qint64> nextNumber() const { return m_next; }
    int certificatesPrinted() const { return m_printed; }

private:
    void buildCertificate(double width, double height);
    const mnObj& current() const { return m_input.lines[static_cast<std::size_t>(m_index)]; }

    CertificateInput m_input;
    CertificateLayout m_layout;
    int m_index = -1;
    int m_printed = 0;
    std::optional<qint64> m_next;
    report::TextItem* m_clubFirst = nullptr;
    report::TextItem* m_clubSecond = nullptr;
};

} // namespace pinvale::output
