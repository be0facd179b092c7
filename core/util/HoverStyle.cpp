/*
 * Sets mouse-over font styles on buttons and labels by rewriting their font's style flags.
 */
#include "core/util/HoverStyle.h"

#include "core/util/FontStyleCode.h"

#include <QAbstractButton>
#include <QLabel>

namespace pinvale {

namespace {

void setStyles(QWidget* control, FontStyles styles)
{
    QFont font = control->font();
    // ApplyFontStyles writes all four flags, so HoverOff also removes any bold or italic the
    // control had before the mouse entered.
    ApplyFontStyles(font, styles);
    control->setFont(font);
}

} // namespace

void HoverOn(QWidget* control)
{
    if (qobject_cast<QAbstractButton*>(control))
        setStyles(control, FontStyle::Bold | FontStyle::Underline);
    else if (qobject_cast<QLabel*>(control))
        setStyles(control, FontStyle::Underline);
}

void HoverOff(QWidget* control)
{
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))
        setStyles(control, {});
}

} // namespace pinvale
