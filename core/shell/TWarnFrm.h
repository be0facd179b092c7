#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pinvale {

// The shared "Attention" dialog, created hidden at start and reused by every screen: two large caption lines that
// the caller sets, "OK" and (unless the caller hides it) "Cancel", which is the default button so that Enter
// cancels. `retval` is 1 after "OK" and 0 after "Cancel" or closing.
class TWarnFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TWarnFrm(QWidget* parent = nullptr);

    // Sets the two lines, shows "Cancel" only when `withCancel`, runs the dialog modally and returns `retval`.
    // Every call sets the buttons afresh, so a caller that hid "Cancel" leaves it shown for the next one.
    int ask(const QString& line1, const QString& line2, bool withCancel = true);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    int retval = 0;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TWarnFrm* WarnFrm;

// Asks through the shared dialog, or through a dialog made for the call when none exists (tests, early start).
int askAttention(QWidget* parent, const QString& line1, const QString& line2, bool withCancel = true);

} // namespace pinvale
