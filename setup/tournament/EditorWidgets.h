#pragma once

#include <QComboBox>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

namespace pinvale {

// The tournament editor's own kinds of control, made at design rectangles as ScreenBuilder makes the common ones.

// A drop-down list that tells before it drops down (the tournament list is rebuilt then).
class DropDownList : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

// A drop-down list (no typing) holding `items`.
DropDownList* makeDropDown(QWidget* parent, const QString& name, const QRect& at, const QFont& font,
                        const QStringList& items = {});

// A spin box whose value changes only through its arrows.
QSpinBox* makeArrowSpin(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& at,
                        const QFont& font);

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title, const QRect& at, const QFont& font);

// A read-only note of several lines.
QPlainTextEdit* makeNote(QWidget* parent, const QString& name, const QStringList& lines, const QRect& at,
                         const QFont& font);

} // namespace pinvale
