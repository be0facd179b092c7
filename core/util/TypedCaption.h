#pragma once

#include <QString>

namespace pinvale {

// The text to give a button, a menu item or a tab that shows `typed` (a game's name, say) exactly as it was typed.
// There an '&' marks the next letter as the keyboard shortcut and is not shown ("Bo & Co" would read "Bo _Co",
// "Smith &amp; Jones" would read "Smith amp; Jones" with a shortcut on the "a"), so each '&' is doubled.
QString typedCaption(QString typed);

} // namespace pinvale
