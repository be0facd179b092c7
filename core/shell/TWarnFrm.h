#pragma once

#include <QDialog>

namespace pinvale {

// The shared "Attention" dialog, created hidden at start and reused by every screen.
class TWarnFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TWarnFrm(QWidget* parent = nullptr);
};

extern TWarnFrm* WarnFrm;

} // namespace pinvale
