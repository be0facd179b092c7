/*
 * Implements the shared Change Flight dialog. The constructor lays out the controls once. ask
 * refills them from the clicked entry through fill, clears the previous choice, runs the dialog
 * modally and returns what accept recorded. accept checks the typed letter with
 * checkedFlightLetter against the event's flight count and keeps the dialog open with a message
 * when the letter is refused. Cancel goes straight to reject, leaving the choice empty and retval
 * 0.
 */
#include "setup/flights/TFlgtFrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pinvale {

// Null until it is assigned.
TFlgtFrm* FlgtFrm = nullptr;

TFlgtFrm::TFlgtFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FlgtFrm"));
    setWindowTitle(QStringLiteral("Change Flight"));
    setModal(true);
    setFixedSize(420, 250);

    m_heading = makeLabel(this, QStringLiteral("Heading"), QString(), {10, 10, 400, 24}, arial(15, true),
                          Qt::AlignCenter);
    m_name = makeLabel(this, QStringLiteral("EntryName"), QString(), {10, 36, 400, 36}, arial(22, true),
                       Qt::AlignCenter);
    DBFlght = placeControl(new QComboBox(this), QStringLiteral("DBFlght"), {180, 80, 60, 28}, arial(15, true));
    DBFlght->setEditable(true);
    // The box is editable so a letter can be typed as well as picked, limited to one character.
    DBFlght->lineEdit()->setMaxLength(1);
    makeLabel(this, QStringLiteral("NoFlightNote"), QStringLiteral("X indicates no flight"), {250, 80, 160, 28},
              arial(12));
    makeLabel(this, QStringLiteral("SetForLabel"), QStringLiteral("Set Flight for"), {60, 120, 110, 26}, arial(13));
    NumTms = makeSpinBox(this, QStringLiteral("NumTms"), 1, 99, 1, {172, 120, 60, 26}, arial(13));
    m_units = makeLabel(this, QStringLiteral("Units"), QString(), {240, 120, 100, 26}, arial(13));
    CB2 = makeCheckBox(this, QStringLiteral("CB2"), QStringLiteral("Set Flight for all teams below"),
                       {60, 152, 300, 26}, arial(13));
    auto* ok = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {110, 196, 90, 32}, arial(14));
    ok->setDefault(true);
    auto* cancel =
        makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {220, 196, 90, 32}, arial(14));
    connect(ok, &QPushButton::clicked, this, &TFlgtFrm::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFlgtFrm::fill(const ChangeFlightEntry& entry)
{
    // The flight count is kept for accept, which checks the typed letter against it.
    m_flights = entry.flights;
    m_heading->setText(flights::changeFlightHeading(entry.teamGame));
    m_units->setText(flights::changeFlightUnits(entry.teamGame));
    m_name->setText(entry.name);
    // Cleared first so a reused dialog never keeps the previous entry's letters.
    DBFlght->clear();
    DBFlght->addItems(flights::flightLetterItems(entry.flights));
    // Shows the entry's current letter with surrounding spaces removed.
    DBFlght->setEditText(entry.letter.trimmed());
    // The count and the "all teams below" box are reset each time, so an earlier answer is not
    // carried over.
    NumTms->setValue(1);
    CB2->setChecked(false);
}

std::optional<flights::FlightChoice> TFlgtFrm::ask(const ChangeFlightEntry& entry)
{
    fill(entry);
    // Reset before exec, so closing by Cancel or by the window returns nothing rather than the
    // last choice.
    m_choice.reset();
    retval = 0;
    execModal(*this);
    return m_choice;
}

void TFlgtFrm::accept()
{
    QString message;
    const auto letter = flights::checkedFlightLetter(DBFlght->currentText(), m_flights, &message);
    if (!letter) {
        showError(this, message);
        return;
    }
    // A choice is recorded only for a letter that passed the check.
    m_choice = flights::FlightChoice{*letter, NumTms->value(), CB2->isChecked()};
    retval = 1;
    QDialog::accept();
}

} // namespace pinvale

#include "moc_TFlgtFrm.cpp"
