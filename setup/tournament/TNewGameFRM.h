#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace pinvale {

// "New Game": the name of a new secondary event.
class TNewGameFRM : public QDialog
{
    Q_OBJECT

public:
    explicit TNewGameFRM(QWidget* parent = nullptr);

    // Runs the dialog; the typed name after "OK", none after "Cancel".
    static std::optional<QString> ask(QWidget* parent);

    QLineEdit* ED_Name = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    int retval = 0;

private:
    void OKBtnClick();
};

} // namespace pinvale
