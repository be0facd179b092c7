#pragma once

#include "core/shell/AreaScreen.h"
#include "members/import/ImportSession.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pinvale {

// "Import Data": imports members or the players screen's field from a comma-delimited file and exports the
// members. The opener's settings come as one options value.
class TImportform : public AreaScreen
{
    Q_OBJECT
public:
    TImportform(ScreenContext& context, ImportOptions options, QWidget* parent = nullptr);

    ImportSession& session() { return m_session; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fileselectbtnClick();
    void importbtnClick();
    void exportbtnClick();
    void showFileView(bool fileView);
    void setResultWidth(bool wide);

    ImportSession m_session;
    QLabel* m_heading = nullptr;
    QLabel* m_structure = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPlainTextEdit* m_fileView = nullptr;
    QWidget* m_resultPanel = nullptr;
    QWidget* m_resultGap = nullptr;
    QListWidget* m_results = nullptr;
    bool m_closed = false;
};

} // namespace pinvale
