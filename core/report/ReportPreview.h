#pragma once

#include "core/report/PageModel.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace pinvale::report {

// The preview's opening size: room for the page shown (`page`) beside the window's own parts (`chrome`) as far as
// the screen's free area (`available`) allows, and at least 900 x 700.
QSize previewOpeningSize(QSize page, QSize chrome, QSize available);

// The preview window of a prepared report: one page at a time with zoom and paging, a Print button (to the
// current printer) and a Save button that exports the report as PDF into the report folder and remembers the
// folder chosen.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(PageModel pages, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const PageModel& pages() const { return m_pages; }
    int pageCount() const { return m_pages.pageCount(); }
    int currentPage() const { return m_current; } // from 0

    // The folder the Save button starts in; after a save, the chosen file's folder.
    void setReportFolder(const QString& folder) { m_reportFolder = folder; }
    QString reportFolder() const { return m_reportFolder; }
    QString lastSavedFile() const { return m_lastSaved; }

    // Replaces what the Save button does (large-type pages save pictures instead of a PDF).
    void setSaveHandler(std::function<void(ReportPreview&)> handler) { m_saveHandler = std::move(handler); }
    // Replaces what the Print button does; the default prints on the current printer, once per copy.
    void setPrintHandler(std::function<void(ReportPreview&)> handler) { m_printHandler = std::move(handler); }

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

public slots:
    void showPage(int index);
    void firstPage() { showPage(0); }
    void previousPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage() { showPage(pageCount() - 1); }
    void save();
    void print();

private:
    void buildWindow();
    void applyZoomChoice(int index);
    void renderCurrent();
    void updateControls();
    double screenDpi() const;

    PageModel m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    QString m_reportFolder;
    QString m_lastSaved;
    std::function<void(ReportPreview&)> m_saveHandler;
    std::function<void(ReportPreview&)> m_printHandler;

    QScrollArea* m_scroll = nullptr;
    QLabel* m_pageView = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace pinvale::report
