/*
 * PayBreakSheet edits the pay break of the host's current GamePayRow: a percent box and a pay-out
 * box for each paid place, the base pay, the base pay choice and "Update". ShowPayBreak shows the
 * layout only for a loaded row with places, writing default percentages first when place 1 has
 * none. Typing sets a changed flag and the edited place; when editing finishes, that box's value
 * goes into the row, the row is saved and the pay-outs are redrawn. Every save goes through
 * saveRow, which reverts the row and reports the problems when saving fails.
 */
#include "scoring/results/PayBreakPage.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "scoring/results/GamePayRow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstddef>

namespace pinvale::results {
namespace {

// Place k's row starts at 30 + (k - 1) * 25 pixels, so place 3 starts at 80.
constexpr int kRowHeight = 25;
constexpr int kFirstRow = 30;

QString percentText(double percent)
{
    return QString::number(percent, 'f', 1);
}

} // namespace

PayBreakSheet::PayBreakSheet(PayBreakHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("PayBreakPage"));
    const QFont font = arial(12);
    const QFont bold = arial(12, true);
    m_hint = makeLabel(this, QStringLiteral("Label11"), QStringLiteral("Must enter\nplace, purse\nto left"),
                       {12, 30, 110, 60}, bold);
    m_update = makeButton(this, QStringLiteral("Button2"), QStringLiteral("Update"), {12, 110, 100, 30}, bold);
    m_updateHint = makeLabel(this, QStringLiteral("Label16"),
                             QStringLiteral("Update to first pay break of same place and purse "), {12, 144, 110, 80},
                             font);
    m_updateHint->setWordWrap(true);
    connect(m_update, &QPushButton::clicked, this, &PayBreakSheet::Button2Click);

    m_percentCaption = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Percent"), {140, 6, 70, 22}, bold);
    m_payOutCaption = makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Pay-Out"), {220, 6, 90, 22}, bold);
    for (int k = 1; k <= kPayPlaceCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const int top = kFirstRow + (k - 1) * kRowHeight;
        m_placeNumber[i] = makeLabel(this, {}, QString::number(k), {112, top, 24, 22}, font,
                                     Qt::AlignRight | Qt::AlignVCenter);
        m_percent[i] = makeEdit(this, QStringLiteral("p%1").arg(k), 8, {140, top, 70, 22}, font);
        m_percent[i]->setAlignment(Qt::AlignRight);
        // textEdited fires only for user edits, so showPercent's setText does not mark a change.
        connect(m_percent[i], &QLineEdit::textEdited, this, [this, k] {
            m_percentChanged = true;
            m_editedPlace = k;
        });
        connect(m_percent[i], &QLineEdit::editingFinished, this, [this, k] { percentExit(k); });

        m_payOut[i] = makeEdit(this, QStringLiteral("Edit%1").arg(k), 10, {220, top, 90, 22}, font);
        m_payOut[i]->setAlignment(Qt::AlignRight);
        // Each keystroke is filtered; when text is dropped, the box is replaced and the cursor
        // moved to its end.
        connect(m_payOut[i], &QLineEdit::textEdited, this, [this, k, i](const QString& text) {
            const QString kept = filterPayOutText(text);
            if (kept != text) {
                m_payOut[i]->setText(kept);
                m_payOut[i]->setCursorPosition(static_cast<int>(kept.size()));
            }
            m_moneyChanged = true;
            m_editedPlace = k;
        });
        connect(m_payOut[i], &QLineEdit::editingFinished, this, [this, k] { moneyExit(k); });
    }

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel6"));
    m_panel->setGeometry(340, 30, 340, 290);
    makeLabel(m_panel, {}, QStringLiteral("Base Pay"), {10, 10, 120, 22}, bold);
    m_basePay = makeEdit(m_panel, QStringLiteral("Bp"), 5, {140, 10, 80, 22}, font);
    connect(m_basePay, &QLineEdit::editingFinished, this, &PayBreakSheet::basePayExit);
    makeLabel(m_panel, {}, QStringLiteral("Percent Used"), {10, 40, 120, 22}, bold);
    m_used = makeLabel(m_panel, QStringLiteral("Label14"), {}, {140, 40, 80, 22}, bold);
    auto* group = makeGroup(m_panel, QStringLiteral("RadioGroup1"), QStringLiteral("Base Pay"), {10, 74, 320, 84},
                            bold);
    m_basePayChoice = new QButtonGroup(this);
    int top = 24;
    // The button group ids 0 and 1 are the values basePayChoice returns.
    for (const auto& [id, caption] : {std::pair{0, "All finishers"}, std::pair{1, "Only those not placing"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), group);
        radio->setObjectName(QStringLiteral("BasePay%1").arg(id));
        radio->setFont(font);
        radio->setGeometry(10, top, 260, 24);
        m_basePayChoice->addButton(radio, id);
        top += 28;
    }
    m_basePayChoice->button(0)->setChecked(true);
    makeNote(m_panel, QStringLiteral("Memo1"),
             {QStringLiteral("If using a base pay the total"), QStringLiteral("purse used to figure pay-out "),
              QStringLiteral("must exclude the base pay.")},
             {10, 170, 320, 70}, font);
}

int PayBreakSheet::basePayChoice() const
{
    // Any other id, including -1 when nothing is checked, reads as 0.
    return m_basePayChoice->checkedId() == 1 ? 1 : 0;
}

void PayBreakSheet::setBasePayChoice(int choice)
{
    // Any value other than 1 selects "All finishers".
    m_basePayChoice->button(choice == 1 ? 1 : 0)->setChecked(true);
}

bool PayBreakSheet::ShowPayBreak()
{
    // Everything is hidden and both change flags cleared first, so an edit left over from the
    // previous row is never written into this one.
    for (std::size_t i = 0; i < m_percent.size(); ++i) {
        m_placeNumber[i]->hide();
        m_percent[i]->hide();
        m_payOut[i]->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_percentCaption, m_payOutCaption, m_panel, m_hint,
                                                      m_updateHint, m_update})
        w->hide();
    m_percentChanged = m_moneyChanged = false;
    GamePayRow& row = m_host.payRow();
    if (!row.loaded() || row.places() <= 0) {
        m_hint->show();
        return true;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_updateHint, m_update, m_percentCaption, m_payOutCaption,
                                                      m_panel})
        w->show();
    // A base pay of 0 or less shows as an empty box.
    m_basePay->setText(row.basePay() > 0 ? QString::number(row.basePay()) : QString());
    bool saved = true;
    // A row with no percentage for place 1 gets the default percentages for its places and is
    // saved at once. m_writingDefaults is set only during that save. The result is false only when
    // that save fails.
    if (row.percent(1) == 0) {
        m_writingDefaults = true;
        row.setPercentages(defaultPercentages(row.places()));
        saved = saveRow();
        m_writingDefaults = false;
    }
    ShowPayOuts();
    return saved;
}

void PayBreakSheet::ShowPayOuts()
{
    GamePayRow& row = m_host.payRow();
    // The row's places and purse are passed as text, and the purse also as the stored purse, so
    // the "100 %" override applies when the pay-outs meet the row's purse.
    const PayOutsView view = results::ShowPayOuts(QString::number(row.places()), QString::number(row.purse()), row.purse(),
                                         row.percentages(), m_host.truncateCurrency(), m_host.roundCurrency());
    const int shown = row.places() > 0 ? std::min(row.places(), kPayPlaceCount) : 0;
    for (int k = 1; k <= kPayPlaceCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // Every place's percent box is refreshed, including hidden ones; visibility follows the
        // row's place count capped at kPayPlaceCount.
        showPercent(k);
        m_payOut[i]->setText(view.payOuts[i]);
        m_placeNumber[i]->setVisible(view.shown && k <= shown);
        m_percent[i]->setVisible(view.shown && k <= shown);
        m_payOut[i]->setVisible(view.shown && k <= shown);
    }
    m_used->setText(view.label);
    setTextColour(m_used, view.red ? QColor(Qt::red) : palette().color(QPalette::WindowText));
}

void PayBreakSheet::showPercent(int place)
{
    m_percent[static_cast<std::size_t>(place - 1)]->setText(percentText(m_host.payRow().percent(place)));
}

bool PayBreakSheet::saveRow()
{
    QStringList problems;
    // On failure the row is reverted to its stored values and the problems are reported one per
    // line.
    if (m_host.payRow().save(&problems)) {
        m_host.payRowSaved();
        return true;
    }
    m_host.payRow().revert();
    m_host.reportError(problems.join(u'\n'));
    return false;
}

void PayBreakSheet::percentExit(int place)
{
    // editingFinished also fires for boxes that were not typed in; only the box that was edited is
    // handled.
    if (!m_percentChanged || m_editedPlace != place)
        return;
    m_percentChanged = false;
    const QString text = m_percent[static_cast<std::size_t>(place - 1)]->text().trimmed();
    bool ok = false;
    // An empty box means 0. Text that is not a number is reported and the box is reset from the
    // row, with nothing saved.
    const double percent = text.isEmpty() ? 0.0 : text.toDouble(&ok);
    if (!text.isEmpty() && !ok) {
        m_host.reportError(QStringLiteral("Percent of place %1: \"%2\" is not a number.").arg(place).arg(text));
        showPercent(place);
        return;
    }
    m_host.payRow().setPercent(place, percent);
    saveRow();
    // Pay-outs are redrawn even when the save fails, and by then the row has been reverted.
    ShowPayOuts();
}

void PayBreakSheet::moneyExit(int place)
{
    if (!m_moneyChanged || m_editedPlace != place)
        return;
    m_moneyChanged = false;
    GamePayRow& row = m_host.payRow();
    const QString text = m_payOut[static_cast<std::size_t>(place - 1)]->text();
    // An empty box or one that holds no amount keeps its place's percentage.
    if (const auto percent = percentOfPayOut(text, row.purse())) {
        // A pay-out of 250 on a purse of 1000 sets the place to 25 percent.
        row.setPercent(place, *percent);
        saveRow();
    }
    ShowPayOuts();
}

void PayBreakSheet::basePayExit()
{
    GamePayRow& row = m_host.payRow();
    if (!row.loaded())
        return;
    const QString text = m_basePay->text().trimmed();
    // Text equal to what the box would show for the stored value counts as unchanged and is not
    // saved.
    if (text == (row.basePay() > 0 ? QString::number(row.basePay()) : QString()))
        return;
    // An empty box stores 0.
    row.setValue("BASEPAY", text.isEmpty() ? QVariant(0) : QVariant(text));
    if (!saveRow())
        m_basePay->setText(row.basePay() > 0 ? QString::number(row.basePay()) : QString());
}

void PayBreakSheet::completePendingEdit()
{
    // Lets the host finish an edit the user typed but did not leave; a pending percent edit is
    // handled before a pay-out edit.
    if (m_percentChanged)
        percentExit(m_editedPlace);
    else if (m_moneyChanged)
        moneyExit(m_editedPlace);
}

void PayBreakSheet::Button2Click()
{
    GamePayRow& row = m_host.payRow();
    if (!row.loaded())
        return;
    // Copies the percentages of the first other listed game with the same places and purse.
    // Nothing happens when there is no match or the stored game cannot be read.
    const auto found = firstSameBreak(m_host.listedBreaks(), row.code(), row.places(), row.purse());
    if (!found)
        return;
    const auto game = m_host.storedGame(*found);
    if (!game)
        return;
    row.setPercentages(game->percent);
    saveRow();
    ShowPayOuts();
}

} // namespace pinvale::results

#include "moc_PayBreakPage.cpp"
