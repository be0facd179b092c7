/*
 * Builds the course screens' labels, buttons and edit boxes at fixed geometry with a pixel-sized
 * font, and opens one screen in the place of another.
 */
#include "members/CourseWidgets.h"

#include "core/shell/HoverFilter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace pinvale {

QFont courseFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size, not a point size, keeps the text the same number of pixels at any screen
    // resolution, matching the fixed geometries.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* courseLabel(QWidget* parent, const QString& text, const QRect& geometry, int pixels, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(courseFont(pixels, bold));
    return label;
}

QLabel* colouredLabel(QWidget* parent, const QString& text, const QRect& geometry, const QColor& colour, int pixels,
                      bool bold)
{
    QLabel* label = courseLabel(parent, text, geometry, pixels, bold);
    QPalette colours = label->palette();
    // Only the text colour role changes; the rest of the label's palette stays as it was.
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

QPushButton* courseButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(courseFont(14));
    installHover(button);
    return button;
}

QLineEdit* courseBox(QWidget* parent, const QString& name, int maxLength, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(geometry);
    box->setFont(courseFont(13));
    return box;
}

void openBeside(QWidget* opener, QWidget* screen)
{
    // The main window keeps every screen that carries this mark placed over its client area.
    static const char* const kAreaScreenMark = "pinvaleAreaScreen";
    // Reparenting hides a widget, so show() must follow; the geometry is copied only afterwards
    // because it is relative to the new parent.
    screen->setParent(opener->parentWidget());
    // The opener's mark value is copied as it is, so the new screen is kept placed exactly when
    // the opener is.
    screen->setProperty(kAreaScreenMark, opener->property(kAreaScreenMark));
    screen->setGeometry(opener->geometry());
    screen->show();
    screen->raise();
    screen->setFocus();
}

} // namespace pinvale
