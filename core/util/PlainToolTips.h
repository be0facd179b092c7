#pragma once

class QAbstractItemView;
class QString;

namespace pinvale {

// The view's item tooltips (their ToolTipRole text) show as they stand: a name such as "<b>Cup</b>" or
// "Tom &amp; Jerry" is never read as markup, as a tooltip that looks like rich text otherwise is.
void showItemToolTipsAsPlainText(QAbstractItemView* view);

// A control's tooltip that shows `text` as it stands, on one line, even where it looks like markup.
QString plainToolTip(const QString& text);

} // namespace pinvale
