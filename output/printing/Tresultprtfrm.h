/*
 * Declares the Results Printing dialog, which owns its ResultsPrintingSession and holds the
 * ScreenContext only by reference, so the context must outlive the dialog. The widget pointers are
 * children made by the build steps and are null until the constructor has run them.
 */
#pragma once

#include "output/printing/LeaderBoardPageHooks.h"
#include "output/printing/ResultsPrintingSession.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

// "Results Printing": the one door through which the results form, score entry and the tee sheet print a
// result, preview it or make large-type pictures of it. Each opening serves one report: Print and Preview close it.
class Tresultprtfrm : public QDialog
{
    Q_OBJECT

public:
    Tresultprtfrm(ScreenContext& context, const PrintingHandOver& handOver, QWidget* parent = nullptr);
    ~Tresultprtfrm() override;

    // Hands out the owned session; the reference is valid only while the dialog exists.
    ResultsPrintingSession& session() { return *m_session; }

    // Saves the certificate number and expiration text to the settings before the base class
    // closes the dialog.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTop();
    void buildOptions();
    void buildReportGroup();
    void setUpForMode();
    void chooseReport(ReportChoice choice);
    void moneyOnlyCoupling();
    void toggleEmailSwitch();
    void showEmailSwitch();
    DialogValues values() const;
    LeaderBoardRequest leaderBoardRequest();
    void previewClicked();
    void printClicked();

    ScreenContext& m_context;
    std::unique_ptr<ResultsPrintingSession> m_session;
    // Read from the tournament once at construction and passed to each report environment.
    bool m_useSponsor = false;

    QPushButton *m_close = nullptr, *m_print = nullptr, *m_preview = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_stars = nullptr;
    QCheckBox *m_smallFont = nullptr, *m_twoColumns = nullptr, *m_email = nullptr;
    QWidget* m_hdcpPanel = nullptr;
    QCheckBox *m_showHdcp = nullptr, *m_showIndexes = nullptr;
    QGroupBox* m_group = nullptr;
    QRadioButton *m_standing = nullptr, *m_compressed = nullptr, *m_byEntry = nullptr;
    QCheckBox *m_moneyOnly = nullptr, *m_excludeRemoved = nullptr, *m_negate = nullptr, *m_dollars = nullptr;
    QWidget* m_certPanel = nullptr;
    QRadioButton *m_horizontal = nullptr, *m_sideBySide = nullptr;
    QLabel* m_certLabel = nullptr;
    QLineEdit *m_certNumber = nullptr, *m_expiration = nullptr;
    // Holds all five report and layout radios, each with its ReportChoice as id.
    QButtonGroup* m_choices = nullptr;
};

} // namespace pinvale::output
