#include "setup/tournament/EditorWidgets.h"

#include "core/util/ScreenBuilder.h"

namespace pinvale {

DropDownList* makeDropDown(QWidget* parent, const QString& name, const QRect& at, const QFont& font,
                        const QStringList& items)
{
    auto* combo = placeControl(new DropDownList(parent), name, at, font);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

} // namespace pinvale
