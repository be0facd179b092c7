#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pinvale {

// Small control builders of the course screens (Arial sizes in pixels, as the screens are designed).
QFont courseFont(int pixels, bool bold = false);
QLabel* courseLabel(QWidget* parent, const QString& text, const QRect& geometry, int pixels = 13, bool bold = false);
// A label in the given text colour (navy headings, blue notes).
QLabel* colouredLabel(QWidget* parent, const QString& text, const QRect& geometry, const QColor& colour,
                      int pixels = 13, bool bold = false);
QPushButton* courseButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QLineEdit* courseBox(QWidget* parent, const QString& name, int maxLength, const QRect& geometry);

// Opens a screen over the screen that opens it: same parent, same place, kept placed by the main window alike.
void openBeside(QWidget* opener, QWidget* screen);

} // namespace pinvale
