/*
 * Builds the editor's format group box: six identical round rows at fixed pixel positions, then
 * one line with the quota base combo, a two-line note and the "Quota Info" button. The constructor
 * only creates and places the widgets and keeps their pointers in the public members, indexed 0..5
 * for rounds 1..6. Nothing here selects items or shows or hides the points and quota controls of a
 * row.
 */
#include "setup/tournament/FormatRows.h"

#include "core/shell/HoverFilter.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "setup/tournament/EditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace pinvale {
namespace {

// Row r sits at y = 20 + 29 r, so round 3 (r = 2) is at 78. The 29 px pitch leaves 5 px between
// the 24 px controls.
constexpr int kFirstRowY = 20;
constexpr int kRowPitch = 29;

} // namespace

FormatRows::FormatRows(QWidget* parent) : QGroupBox(QStringLiteral("Format "), parent)
{
    setObjectName(QStringLiteral("FormatGroup"));
    setFont(arial(13, true));
    for (int row = 0; row < 6; ++row) {
        const int y = kFirstRowY + row * kRowPitch;
        // Object names and captions count rounds from 1, so array slot 0 holds "Format_R1" and
        // "Round 1".
        const QString n = QString::number(row + 1);
        roundLabel[row] = makeLabel(this, QStringLiteral("FmtRoundLab") + n, QStringLiteral("Round ") + n,
                                    QRect(8, y, 62, 24), arial(12, true));
        Format_R[row] = makeDropDown(this, QStringLiteral("Format_R") + n, QRect(72, y, 236, 24), arial(12));
        PntLab[row] = makeLabel(this, QStringLiteral("PntLab") + n, QStringLiteral("db,bg,pr,br,eg,de"),
                                QRect(314, y, 118, 24), arial(12), Qt::AlignRight | Qt::AlignVCenter);
        Points_R[row] = makeDropDown(this, QStringLiteral("Points_R") + n, QRect(436, y, 160, 24), arial(12));
        lqta[row] = makeLabel(this, QStringLiteral("lqta") + n, QStringLiteral("Quota"), QRect(604, y, 44, 24),
                              arial(12));
        // The box is 20 px high, so y + 2 centres it on the 24 px row.
        qta[row] = makeCheckBox(this, QStringLiteral("qta") + n, {}, QRect(648, y + 2, 20, 20));
        Button[row] = withHover(
            makeButton(this, QStringLiteral("Button") + n, QStringLiteral("Custom"), QRect(676, y, 80, 24), arial(12)));
    }
    // The line under the rows starts at 20 + 6 x 29 + 4 = 198, which leaves a 4 px gap below round
    // 6.
    const int y = kFirstRowY + 6 * kRowPitch + 4;
    quotaBaseLabel =
        makeLabel(this, QStringLiteral("QCBLab"), QStringLiteral("18 hole Quota Base"), QRect(8, y, 136, 24), arial(12));
    // Same items in the same order as quotaBaseItems(), so quotaBaseIndex and quotaBaseValue map
    // straight onto this combo's indexes.
    QStringList bases{QStringLiteral("0")};
    for (int base = 31; base <= 40; ++base)
        bases << QString::number(base);
    QCB = makeDropDown(this, QStringLiteral("QCB"), QRect(146, y, 60, 24), arial(12), bases);
    // The note is 32 px tall and raised 4 px, so its two lines stay centred on the 24 px line.
    QLabel* note = makeLabel(this, QStringLiteral("FormatNote"),
                             QStringLiteral("Stableford/Chicago etc->Quota\nScrambles etc -> Team Score."),
                             QRect(230, y - 4, 260, 32), arial(11));
    setTextColour(note, Qt::blue);
    QuotaInfoBut = withHover(makeButton(this, QStringLiteral("QuotaInfoBut"), QStringLiteral("Quota Info"),
                                        QRect(500, y, 100, 26), arial(12)));
}

} // namespace pinvale

#include "moc_FormatRows.cpp"
