#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QSpinBox;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::results {

class CutSession;

// "The Cut": makes or undoes the cut of the main event the results form shows. Accepted once a cut was made or
// undone; the form then ranks and pays its first grid again.
class TCutForm : public QDialog
{
    Q_OBJECT

public:
    TCutForm(ScreenContext& context, CutSession& session, QWidget* parent = nullptr);

private:
    void FormShow();
    void Button1Click();
    void Button2Click();

    ScreenContext& m_context;
    CutSession& m_session;
    QButtonGroup* m_method = nullptr;
    QSpinBox *m_place = nullptr, *m_strokes = nullptr;
    QPushButton *m_undo = nullptr, *m_make = nullptr;
};

} // namespace pinvale::results
