#pragma once

#include <QDialog>

class QSpinBox;

namespace pinvale {

// The copy dialog of the per-hole screen: "Set Format for" [1..18] "holes", "OK".
class THLittleFrm : public QDialog
{
    Q_OBJECT
public:
    explicit THLittleFrm(QWidget* parent = nullptr);

    // Shows the dialog modally with the spin at 1 and returns the spin's value.
    int askHoles();

private:
    QSpinBox* m_spin = nullptr;
};

} // namespace pinvale
