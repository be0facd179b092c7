/*
 * Modal dialog that chooses a cut method with its place and strokes-back limits and passes them to
 * a CutSession, which reads, makes or undoes the cut. The constructor builds the controls and ends
 * with FormShow, which reads the session's state and enables either the making controls or Undo.
 * Each radio's id in the button group is its index in kMethods, which is how Button2Click turns
 * the checked radio back into a CutMethod. A Done outcome accepts the dialog; a failure shows the
 * session's error and keeps the dialog open.
 */
#include "scoring/results/TCutForm.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/results/CutSession.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include <array>

namespace pinvale::results {
namespace {

// The order gives each radio its id and its place from top to bottom, so moving an entry changes
// both.
constexpr std::array<std::pair<CutMethod, const char*>, 4> kMethods{{
    {CutMethod::Place, "Cut through place"},
    {CutMethod::StrokesBack, "Cut through strokes back"},
    {CutMethod::MinimumField, "Cut through minimum field of place/strokes back"},
    {CutMethod::MaximumField, "Cut through maximum field of place/strokes back"},
}};

} // namespace

TCutForm::TCutForm(ScreenContext& context, CutSession& session, QWidget* parent)
    : QDialog(parent), m_context(context), m_session(session)
{
    setObjectName(QStringLiteral("CutForm"));
    setWindowTitle(QStringLiteral("The Cut"));
    setModal(true);
    setFixedSize(420, 250);
    setFont(arial(13));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setGeometry(10, 8, 400, 124);
    m_method = new QButtonGroup(this);
    m_method->setExclusive(true);
    int top = 8;
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(kMethods[i].second), group);
        radio->setObjectName(QStringLiteral("Method%1").arg(i));
        radio->setGeometry(10, top, 380, 24);
        // Id i is the kMethods index Button2Click looks up.
        m_method->addButton(radio, static_cast<int>(i));
        // In 28-pixel steps the four radios fit the 124-pixel group: the last starts at 92 and
        // ends at 116.
        top += 28;
    }

    makeLabel(this, {}, QStringLiteral("Cut place:"), {16, 144, 110, 24});
    m_place = makeSpinBox(this, QStringLiteral("Spin1"), kCutPlaceMin, kCutPlaceMax, 1, {130, 142, 70, 26});
    m_place->setValue(kCutPlaceDefault);
    makeLabel(this, {}, QStringLiteral("Strokes back:"), {216, 144, 110, 24});
    m_strokes = makeSpinBox(this, QStringLiteral("Spin2"), kStrokesBackMin, kStrokesBackMax, 1, {330, 142, 70, 26});
    m_strokes->setValue(kStrokesBackDefault);

    m_undo = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Undo Cut"), {16, 196, 120, 34});
    m_make = makeButton(this, QStringLiteral("Button2"), QStringLiteral("Make Cut"), {150, 196, 120, 34});
    auto* closeButton = makeButton(this, QStringLiteral("Button3"), QStringLiteral("Close"), {284, 196, 120, 34});
    connect(m_undo, &QPushButton::clicked, this, &TCutForm::Button1Click);
    connect(m_make, &QPushButton::clicked, this, &TCutForm::Button2Click);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the dialog's screen; with no screen it keeps the position Qt gives it.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TCutForm::FormShow()
{
    QString error;
    // A read failure is shown, but the dialog still opens, enabled by whatever cutMade then
    // reports.
    if (!m_session.show(&error))
        m_context.showError(QStringLiteral("The cut marks could not be read: ") + error);
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
    // radio is cleared; a method must be chosen again each time.
    m_method->setExclusive(false);
    for (QAbstractButton* button : m_method->buttons())
        button->setChecked(false);
    m_method->setExclusive(true);
    const bool made = m_session.cutMade();
    for (QAbstractButton* button : m_method->buttons())
        button->setEnabled(!made);
    m_place->setEnabled(!made);
    m_strokes->setEnabled(!made);
    m_make->setEnabled(!made);
    m_undo->setEnabled(made);
}

void TCutForm::Button1Click()
{
    QString error;
    const auto outcome = m_session.undo(&error);
    // Any other outcome leaves the dialog open without a message.
    if (outcome == CutSession::Outcome::Failed)
        m_context.showError(QStringLiteral("The cut could not be undone: ") + error);
    else if (outcome == CutSession::Outcome::Done)
        accept();
}

void TCutForm::Button2Click()
{
    const int checked = m_method->checkedId();
    std::optional<CutMethod> method;
    // checkedId is -1 when no radio is checked; the empty method goes to the session, and a
    // NoMethod outcome shows kChooseCutMethod.
    if (checked >= 0)
        method = kMethods[static_cast<std::size_t>(checked)].first;
    QString error;
    switch (m_session.make(method, m_place->value(), m_strokes->value(), &error)) {
    case CutSession::Outcome::Done:
        accept();
        break;
    case CutSession::Outcome::NoMethod:
        m_context.showError(kChooseCutMethod);
        break;
    case CutSession::Outcome::Failed:
        m_context.showError(QStringLiteral("The cut could not be made: ") + error);
        break;
    // Nothing to cut keeps the dialog open, silently.
    case CutSession::Outcome::NothingToCut:
        break;
    }
}

} // namespace pinvale::results

#include "moc_TCutForm.cpp"
