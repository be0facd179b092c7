#pragma once

#include <QSpinBox>

namespace pinvale {

// A spin box of whole handicaps that reads a typed "+2" as the plus handicap -2 (readWholeHandicapText), where a
// plain spin box takes it for 2.
class HandicapSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace pinvale
