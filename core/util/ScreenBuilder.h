#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace pinvale {

// Controls made at their design rectangles, so that a screen's construction reads as the list of its controls:
//
//     makeButton(this, "BackBtn", "Back", {10, 10, 90, 32}, arial(14));
//     makeLabel(this, "Title", "Maintenance", {330, 10, 362, 32}, arial(22, true), Qt::AlignCenter);
//
// Each control is a child of `parent`, named `name` (an empty name leaves it unnamed), placed at `at` and given
// `font`; a default-constructed QFont keeps the font the control inherits from its parent.

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font = {},
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& at,
                        const QFont& font = {});

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& at,
                        const QFont& font = {});

QSpinBox* makeSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                      const QFont& font = {});

// A spin box whose value changes only through its arrows (the number cannot be typed).
QSpinBox* makeArrowSpin(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                        const QFont& font = {});

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title, const QRect& at,
                     const QFont& font = {});

// A read-only note of several lines.
QPlainTextEdit* makeNote(QWidget* parent, const QString& name, const QStringList& lines, const QRect& at,
                         const QFont& font = {});

// Names, places and sets the font of a control made elsewhere (as the functions above do), and returns it.
template <typename Control> Control* placeControl(Control* control, const QString& name, const QRect& at,
                                                  const QFont& font = {});

// A line edit taking at most `maxLength` characters.
QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength, const QRect& at, const QFont& font = {});

void placeWidget(QWidget* control, const QString& name, const QRect& at, const QFont& font);

template <typename Control> Control* placeControl(Control* control, const QString& name, const QRect& at,
                                                  const QFont& font)
{
    placeWidget(control, name, at, font);
    return control;
}

} // namespace pinvale
