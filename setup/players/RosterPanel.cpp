/*
 * Builds one roster row as a fixed-size widget whose child controls sit at set pixel rectangles,
 * and turns the operator's activity in it into signals that carry the row's slot. The panel itself
 * filters every input control and both labels. Focus entering any of them, or a click on the
 * panel's own background, reports the row as entered, and a click on the position or flight label
 * also reports that label. Events are only observed, never consumed, so the controls behave as
 * usual.
 */
#include "setup/players/RosterPanel.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace pinvale::players {

RosterPanel::RosterPanel(int slot, QWidget* parent) : QWidget(parent), m_slot(slot)
{
    // Every child name ends in _<slot>, e.g. pnme_3 in Panel3, so names stay unique across the
    // rows of one screen.
    setObjectName(QStringLiteral("Panel%1").arg(slot));
    setAutoFillBackground(true);
    const QFont font = arial(13);
    const QString n = QString::number(slot);
    DBComboBox1 = new QComboBox(this);
    placeControl(DBComboBox1, QStringLiteral("DBComboBox1_") + n, {2, 3, 42, 24}, font);
    posi = makeLabel(this, QStringLiteral("posi_") + n, {}, {48, 3, 56, 24}, arial(11, true));
    WKR = makeCheckBox(this, QStringLiteral("WKR_") + n, {}, {106, 5, 20, 20});
    FEM = makeCheckBox(this, QStringLiteral("FEM_") + n, {}, {126, 5, 20, 20});
    pnme = makeEdit(this, QStringLiteral("pnme_") + n, 32, {150, 3, 180, 24}, font);
    Cap = makeEdit(this, QStringLiteral("Cap_") + n, 4, {334, 3, 48, 24}, font);
    // Accepts an optional sign, up to two digits and at most one decimal, e.g. -3.5 or 12., as
    // well as partial input such as + while typing.
    Cap->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d{0,2}(\\.\\d?)?")), Cap));
    Hdcp = makeEdit(this, QStringLiteral("Hdcp_") + n, 3, {386, 3, 44, 24}, font);
    // Only sign and up to two digits are enforced here, so -99 passes the validator; the -9 to 54
    // range is checked by the HDCP column of rosterRowTable.
    Hdcp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d{0,2}")), Hdcp));
    SK1 = makeCheckBox(this, QStringLiteral("SK1_") + n, {}, {440, 5, 20, 20});
    SK2 = makeCheckBox(this, QStringLiteral("SK2_") + n, {}, {464, 5, 20, 20});
    SK3 = makeCheckBox(this, QStringLiteral("SK3_") + n, {}, {496, 5, 20, 20});
    SK5 = makeCheckBox(this, QStringLiteral("SK5_") + n, {}, {520, 5, 20, 20});
    FLGT_TDB = makeLabel(this, QStringLiteral("FLGT_TDB_") + n, {}, {556, 3, 36, 24}, arial(13, true), Qt::AlignCenter);
    for (QWidget* control : std::initializer_list<QWidget*>{DBComboBox1, WKR, FEM, pnme, Cap, Hdcp, SK1, SK2, SK3, SK5})
        control->installEventFilter(this);
    posi->installEventFilter(this);
    FLGT_TDB->installEventFilter(this);
    resize(kWidth, kHeight);
}

bool RosterPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit entered(m_slot);
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == posi) {
            emit entered(m_slot);
            emit positionClicked(m_slot);
        } else if (watched == FLGT_TDB) {
            emit entered(m_slot);
            emit flightClicked(m_slot);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RosterPanel::mousePressEvent(QMouseEvent* event)
{
    emit entered(m_slot);
    QWidget::mousePressEvent(event);
}

} // namespace pinvale::players

#include "moc_RosterPanel.cpp"
