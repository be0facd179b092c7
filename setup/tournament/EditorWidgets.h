#pragma once

#include "core/util/ScreenBuilder.h"

#include <QComboBox>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pinvale {

// The tournament editor's own kind of control, made at its design rectangle as ScreenBuilder makes the common ones.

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

// The box's list drops below it, leaving the box in sight, also when the list holds one item.
void dropListBelow(QComboBox* combo);

// A drop-down list (no typing) holding `items`.
DropDownList* makeDropDown(QWidget* parent, const QString& name, const QRect& at, const QFont& font,
                        const QStringList& items = {});

} // namespace pinvale
