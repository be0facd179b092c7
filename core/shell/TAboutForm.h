#pragma once

#include <QDialog>

class QLabel;

namespace pinvale {

// The About box: the product, its maker, the version and "Exit".
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(const QString& version, QWidget* parent = nullptr);

    QLabel* VersionLabel = nullptr;
};

} // namespace pinvale
