#pragma once

#include "core/util/FittedName.h"

class QWidget;

namespace pinvale {

// Shows `parts` on `control` (a label or a button) as they fit its width (fittedName): whole where they fit, else
// shortened with "…" and the whole name in the control's tooltip. The caption fits again whenever the control's
// width or font changes, so a wider window shows more of it. Calling it again replaces the caption.
void showFittedCaption(QWidget* control, const FittedNameParts& parts);

// The same for a name with no parts that must stay whole.
void showFittedCaption(QWidget* control, const QString& name);

} // namespace pinvale
