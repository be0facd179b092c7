#pragma once

#include <QDialog>

namespace pinvale {

// The shared "Change Flight" dialog, created hidden at start.
class TFlgtFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TFlgtFrm(QWidget* parent = nullptr);
};

extern TFlgtFrm* FlgtFrm;

} // namespace pinvale
