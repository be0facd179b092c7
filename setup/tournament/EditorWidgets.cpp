#include "setup/tournament/EditorWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pinvale {
namespace {

template <typename Control> Control* placed(Control* control, const QString& name, const QRect& at, const QFont& font)
{
    if (!name.isEmpty())
        control->setObjectName(name);
    control->setGeometry(at);
    control->setFont(font);
    return control;
}

} // namespace

DropDownList* makeDropDown(QWidget* parent, const QString& name, const QRect& at, const QFont& font,
                        const QStringList& items)
{
    auto* combo = placed(new DropDownList(parent), name, at, font);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

QSpinBox* makeArrowSpin(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                        const QFont& font)
{
    auto* spin = placed(new QSpinBox(parent), name, at, font);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    if (auto* text = spin->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return spin;
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title, const QRect& at, const QFont& font)
{
    return placed(new QGroupBox(title, parent), name, at, font);
}

QPlainTextEdit* makeNote(QWidget* parent, const QString& name, const QStringList& lines, const QRect& at,
                         const QFont& font)
{
    auto* note = placed(new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent), name, at, font);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return note;
}

} // namespace pinvale
