/*
 * Builds the Handicap dialog at fixed positions: the player's name, a handicap spin box starting
 * at handicapChangeView's start value, that view's explanatory text, and OK and Cancel. OK passes
 * the spin value, with the key, player and round span, to changeHandicap. The dialog is accepted
 * only when that write succeeds; otherwise an error naming the player is shown and the dialog
 * stays open. Cancel rejects without writing.
 */
#include "scoring/entry/Tpaidfrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/HandicapSpinBox.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/entry/HandicapChange.h"
#include "scoring/entry/HandicapWrites.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace pinvale::scoring {

// m_dm is held by reference, so the TDM must outlive the dialog. Fields is taken by value and
// moved into m_fields.
Tpaidfrm::Tpaidfrm(TDM& dm, Fields fields, QWidget* parent) : QDialog(parent), m_dm(dm), m_fields(std::move(fields))
{
    setObjectName(QStringLiteral("paidfrm"));
    setWindowTitle(QStringLiteral("Handicap"));
    setFont(arial(13));
    setFixedSize(330, 170);

    // The view takes the row's optional handicap with the round shown and the main event's round
    // count. It supplies the spin box's start value and the text line.
    const HandicapChangeView view = handicapChangeView(m_fields.hdcp, m_fields.rndno, m_fields.total_rounds);
    NameLabel = makeLabel(this, QStringLiteral("NameLabel"), m_fields.zname, {16, 10, 300, 24}, arial(14, true));
    makeLabel(this, {}, QStringLiteral("Handicap"), {16, 44, 80, 26});
    // A plus handicap is typed as golfers write it, "+2".
    HdcpSpin = placeControl(new HandicapSpinBox(this), QStringLiteral("HdcpSpin"), {100, 44, 70, 26});
    // The spin box cannot go outside kLowestHandicap..kHighestHandicap, so okClicked only ever
    // passes values in that range.
    HdcpSpin->setRange(kLowestHandicap, kHighestHandicap);
    HdcpSpin->setValue(view.start);
    TextLine = makeLabel(this, QStringLiteral("TextLine"), view.text, {16, 80, 300, 24}, arial(12));
    QPushButton* ok = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {120, 124, 90, 30});
    QPushButton* cancel = makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {222, 124, 90, 30});
    // As the default button, OK also responds to Enter pressed in the spin box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Tpaidfrm::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    HdcpSpin->setFocus();
}

int Tpaidfrm::handicap() const
{
    return HdcpSpin->value();
}

void Tpaidfrm::okClicked()
{
    QString error;
    // Every field except tourn_no, hdcp and zname goes to the write. zname is used only in the
    // error message.
    if (!changeHandicap(m_dm, m_fields.key, m_fields.plyerid, m_fields.rndno, m_fields.total_rounds, handicap(),
                        &error)) {
        showError(this, QStringLiteral("The handicap of %1 was not changed: %2").arg(m_fields.zname, error));
        return;
    }
    accept();
}

} // namespace pinvale::scoring

#include "moc_Tpaidfrm.cpp"
