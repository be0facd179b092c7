#pragma once

#include "teesheet/cards/CardBackStore.h"

#include <QRect>
#include <QString>

namespace pinvale::teesheet {

// What the card back editor is opened on.
struct CardBackStart
{
    CardBackKey key{};
    bool fromMaintenance = false;  // the template's back: no title and round lines
    QString title;                 // the tournament's title
    QString roundLabel;            // "Round " + round
    bool roundShown = false;       // the tee sheet's "Round number"
    QString startFile;             // the program's first argument
};

// The text panel: 400 high at top 63 for the portrait back, else 372 high at top 83.
QRect cardBackTextPanel(int cardType);

// The ruler's markers. Positions are the markers' left edges in the ruler's pixels; the indents are in points,
// truncated, none below 0.
inline constexpr double kRulerAdjust = 1.3333;
inline constexpr double kRulerGutter = 6;
inline constexpr double kMarkerHalf = 4; // a marker is held by its middle
int firstIndentPoints(double markerLeft, double dragOffset);
// The left indent counts from the first line's indent.
int leftIndentPoints(double markerLeft, double dragOffset, int firstIndent);
int rightIndentPoints(double rulerWidth, double markerLeft, double dragOffset);
// Where the markers stand for a paragraph's indents (the reverse of the three above, held by the middle).
struct RulerMarkers
{
    double first = 0, left = 0, right = 0;
    bool operator==(const RulerMarkers&) const = default;
};
RulerMarkers rulerMarkers(int firstIndent, int leftIndent, int rightIndent, double rulerWidth);
// The ruler's caption: 100 pairs of a tab and "|".
QString rulerCaption();

// How much of the text the printed back holds (its box is of fixed size): empty when every line prints, else a
// warning naming the first line that will not print.
QString cardBackFitWarning(const QString& html);

// The status bar's caret panel.
QString caretText(int line, int column);

// The file the program was started with (its first argument): loaded when it is a regular file under 1 MB;
// another existing path gets a message naming what is wrong; no argument, or a path that does not exist, nothing.
struct StartFile
{
    enum class Action { None, Load, Refuse } action = Action::None;
    QString message;
};
inline constexpr qint64 kStartFileLimit = 1024 * 1024;
StartFile startFileAction(const QString& path);
// A file's text as the editor takes it (HTML kept; older rich text and plain text read into HTML).
QString startFileHtml(const QByteArray& contents);
// "%s - %s": the file's name (or "Untitled") and the application's title.
QString editorCaption(const QString& fileName, const QString& applicationTitle);

} // namespace pinvale::teesheet
