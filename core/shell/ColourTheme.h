#pragma once

#include <QColor>
#include <QStringList>

namespace pinvale {

// The tones of a colour theme that every screen copies when it is created.
struct ThemeTones
{
    QColor second;     // panels
    QColor third;      // light fill
    QColor darkSecond; // dark accents
};

// The theme names in the order of the colour combo; the index is stored as DEMOCOUNT.
const QStringList& themeNames();

// The tones of theme `index`; an index outside the list (no selection) counts as Blue.
ThemeTones themeTones(int index);

// The index as the combo can show it: 0 (Blue) for an index outside the list.
int validThemeIndex(int index);

// The window colour of the main window and of the screens that take it.
QColor windowColour();

} // namespace pinvale
