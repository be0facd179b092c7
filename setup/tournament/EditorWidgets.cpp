#include "setup/tournament/EditorWidgets.h"

#include "core/util/ScreenBuilder.h"

#include <QProxyStyle>

namespace pinvale {

namespace {

// A list that drops below its box. The platform's style lays a list over its box with the chosen item in the box's
// place; a list of one item ("--------------- Add New Tournament" on a club without tournaments) then looks just like
// the box with that item chosen, as if the click had chosen it instead of opening the list.
class DropBelowStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void dropListBelow(QComboBox* combo)
{
    auto* style = new DropBelowStyle;
    // Made after the box, the style goes after it when their parent goes.
    style->setParent(combo->parent() ? combo->parent() : combo);
    combo->setStyle(style);
}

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
