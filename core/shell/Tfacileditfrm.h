#pragma once

#include <QDialog>

class QLineEdit;

namespace pinvale {

class TDM;

// The "Facility" dialog: the club's two name lines (FACILITY row 1). "OK" stores them, creating the club row when
// FACILITY has none; "Cancel" leaves the row as it was.
class Tfacileditfrm : public QDialog
{
    Q_OBJECT
public:
    explicit Tfacileditfrm(TDM& dm, QWidget* parent = nullptr);

    QLineEdit* Name1 = nullptr;
    QLineEdit* Name2 = nullptr;

    void accept() override;

    // Opens the dialog modally; true when the names were stored.
    static bool edit(TDM& dm, QWidget* parent);

private:
    TDM& m_dm;
};

} // namespace pinvale
