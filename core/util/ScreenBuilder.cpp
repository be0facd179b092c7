/*
 * Creates Qt controls as children of a parent, each at a fixed rectangle. Every maker constructs
 * its control with the parent and passes it through placed to placeWidget for name, geometry and
 * font. It then sets the properties of its own kind and returns the control. The parent owns each
 * control under Qt's parent-child rule, so callers keep plain pointers; makeArrowSpin builds on
 * makeSpinBox and only locks its text.
 */
#include "core/util/ScreenBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pinvale {
namespace {

// Keeps the control's own type, so a maker can go on to set, for example, a spin box's range after
// placeWidget, which takes only a QWidget.
template <typename Control> Control* placed(Control* control, const QString& name, const QRect& at, const QFont& font)
{
    placeWidget(control, name, at, font);
    return control;
}

} // namespace

void placeWidget(QWidget* control, const QString& name, const QRect& at, const QFont& font)
{
    if (!name.isEmpty())
        control->setObjectName(name);
    control->setGeometry(at);
    // A default-constructed QFont has no attribute set and a zero mask, so the control keeps
    // following its parent's font; any set attribute, such as a point size, makes the mask nonzero
    // and the font is applied.
    if (font.resolveMask() != 0)
        control->setFont(font);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font,
                  Qt::Alignment alignment)
{
    auto* label = placed(new QLabel(text, parent), name, at, font);
    // Shown as it stands: a caption such as "<Ctrl> click" or a name a user typed is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font)
{
    return placed(new QPushButton(text, parent), name, at, font);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font)
{
    return placed(new QCheckBox(text, parent), name, at, font);
}

QSpinBox* makeSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                      const QFont& font)
{
    auto* spin = placed(new QSpinBox(parent), name, at, font);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength, const QRect& at, const QFont& font)
{
    auto* edit = placed(new QLineEdit(parent), name, at, font);
    edit->setMaxLength(maxLength);
    return edit;
}

QSpinBox* makeArrowSpin(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                        const QFont& font)
{
    QSpinBox* spin = makeSpinBox(parent, name, minimum, maximum, step, at, font);
    // The spin box's own line edit is found among its children; once read-only it refuses typing
    // while stepping still changes the value. Without one the box stays typeable.
    if (auto* text = spin->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return spin;
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title, const QRect& at, const QFont& font)
{
    return placed(new QGroupBox(title, parent), name, at, font);
}

QPlainTextEdit* makeNote(QWidget* parent, const QString& name, const QStringList& lines, const QRect& at,
                         const QFont& font)
{
    // Each list entry becomes one line of the note; an empty list gives an empty note.
    auto* note = placed(new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent), name, at, font);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return note;
}

} // namespace pinvale
