/*
 * Builds the flight-names dialog. The constructor creates sixteen letter/name rows once; load then
 * asks FlightNamesRepository for the rows, shows letters A up to the last one and enables only the
 * edits whose letter has a row. The opened rows stay in m_opened as the baseline. On any close,
 * done compares the edit texts against that baseline and writes only the changes, asking whether
 * to close anyway if the write fails.
 */
#include "setup/flights/TFNmesFrm.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pinvale {

namespace {
// Pitch of one flight row; each panel is two pixels shorter so neighbouring panels do not touch.
constexpr int kRowHeight = 28;
constexpr int kTop = 12;
} // namespace

// The key is the one open edits, and a count of 0 or less becomes kMaxFlights so the template
// dialog shows all sixteen letters.
TFNmesFrm::TFNmesFrm(ScreenContext& context, const TournamentKey& tournament, int numofflights, QWidget* parent)
    : QDialog(parent), m_context(context), m_key(flights::FlightNamesRepository::editedKey(tournament, numofflights)),
      m_numofflights(numofflights <= 0 ? flights::kMaxFlights : numofflights)
{
    setObjectName(QStringLiteral("FNmesFrm"));
    setWindowTitle(QStringLiteral("Flight Names"));
    setModal(true);

    for (int i = 0; i < flights::kMaxFlights; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("FlightPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        // Row i sits at kTop + i * kRowHeight, so letter C (i = 2) is at y = 12 + 56 = 68.
        panel->setGeometry(12, kTop + i * kRowHeight, 376, kRowHeight - 2);
        m_letters[static_cast<std::size_t>(i)] = makeLabel(panel, QStringLiteral("Letter%1").arg(i + 1),
                                                           QString(QChar(u'A' + i)), {4, 2, 24, 22}, arial(14, true),
                                                           Qt::AlignCenter);
        m_names[static_cast<std::size_t>(i)] = makeEdit(panel, QStringLiteral("Name%1").arg(i + 1),
                                                        flights::kFlightNameLength, {32, 2, 340, 22}, arial(13));
    }
    // All sixteen rows exist before load runs, so load only has to hide those past the last
    // letter.
    load();
}

void TFNmesFrm::load()
{
    QString error;
    const auto rows = flights::FlightNamesRepository(m_context.dm()).open(m_key, m_numofflights, &error);
    const QChar last = flights::lastFlightLetter(m_numofflights);
    // Number of visible rows: a last letter of "E" gives 'E' - 'A' + 1 = 5.
    const int shown = last.unicode() - u'A' + 1;
    if (!rows)
        m_context.showError(QStringLiteral("The flight names could not be read: ") + error);
    else
        m_opened = *rows;
    // When this is false, m_opened stays empty, every edit is disabled, isLoaded makes the caller
    // skip exec, and done writes nothing.
    m_loaded = rows.has_value();

    for (int i = 0; i < flights::kMaxFlights; ++i) {
        QWidget* panel = m_names[static_cast<std::size_t>(i)]->parentWidget();
        panel->setVisible(i < shown);
        const QChar letter(u'A' + i);
        // A letter with no opened row keeps an empty, disabled edit, and editedNames never reads
        // it.
        const auto row = std::find_if(m_opened.begin(), m_opened.end(),
                                      [letter](const flights::FlightName& r) { return r.letter == letter; });
        QLineEdit* edit = m_names[static_cast<std::size_t>(i)];
        edit->setText(row != m_opened.end() ? row->name : QString());
        edit->setEnabled(row != m_opened.end());
    }

    // The note goes 6 pixels below the last visible row; with 5 rows, 12 + 140 + 6 = 158.
    const int bottom = kTop + shown * kRowHeight + 6;
    makeLabel(this, QStringLiteral("EditNote"), QStringLiteral("Edit each flight name to change names for this event"),
              {12, bottom, 376, 22}, arial(13), Qt::AlignCenter);
    auto* ok = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {160, bottom + 30, 80, 30}, arial(14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(400, bottom + 72);
}

std::vector<flights::FlightName> TFNmesFrm::editedNames() const
{
    std::vector<flights::FlightName> names;
    for (const flights::FlightName& row : m_opened) {
        // Each opened letter maps back to its edit by offset: A gives index 0, P gives 15.
        const int i = row.letter.unicode() - u'A';
        names.push_back({row.letter, m_names[static_cast<std::size_t>(i)]->text()});
    }
    return names;
}

void TFNmesFrm::done(int result)
{
    // No Cancel: closing the window keeps the names typed, as "OK" does.
    if (m_loaded) {
        QString error;
        // saveChanged gets both lists so it can skip unchanged names. If the save fails and the
        // user answers No, the function returns before QDialog::done, so the dialog stays open.
        if (!flights::FlightNamesRepository(m_context.dm()).saveChanged(m_key, m_opened, editedNames(), &error) &&
            !m_context.askYesNo(QStringLiteral("The flight names could not be saved: ") + error +
                                QStringLiteral("\n\nClose without saving them?")))
            return;
        // After a save, or a failed save the user chose to close on, the edited names become the
        // baseline, so a repeated done does not write them again.
        m_opened = editedNames();
    }
    QDialog::done(result);
}

} // namespace pinvale

#include "moc_TFNmesFrm.cpp"
