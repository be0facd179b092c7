#include "core/util/ScreenBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pinvale {
namespace {

template <typename Control> Control* placed(Control* control, const QString& name, const QRect& at, const QFont& font)
{
    if (!name.isEmpty())
        control->setObjectName(name);
    control->setGeometry(at);
    if (font.resolveMask() != 0)
        control->setFont(font);
    return control;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font,
                  Qt::Alignment alignment)
{
    auto* label = placed(new QLabel(text, parent), name, at, font);
    label->setAlignment(alignment);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font)
{
    return placed(new QPushButton(text, parent), name, at, font);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font)
{
    return placed(new QCheckBox(text, parent), name, at, font);
}

QSpinBox* makeSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                      const QFont& font)
{
    auto* spin = placed(new QSpinBox(parent), name, at, font);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength, const QRect& at, const QFont& font)
{
    auto* edit = placed(new QLineEdit(parent), name, at, font);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace pinvale
