#pragma once

#include "core/shell/AreaScreen.h"
#include "teesheet/cards/CardBackEditing.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QSpinBox;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace pinvale::teesheet {

class CardBackRuler;

// The card back editor: one CARD row's text with its fonts, styles, alignment, bullets and indents, beside a
// picture of the back's right half. A child screen of the main window; closing posts the row (a failed post keeps
// the editor open with its text).
class TSCBackFrm : public AreaScreen
{
    Q_OBJECT
public:
    TSCBackFrm(ScreenContext& context, const CardBackStart& start, QWidget* parent = nullptr);
    ~TSCBackFrm() override;

    QTextEdit* editor() const { return m_text; }
    // New (Ctrl+N): an empty, unchanged text.
    void newText();
    // Loads a file as the program's first argument names it.
    void loadStartFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtonBar();
    void buildToolbar();
    void buildPicture();
    void buildStatusBar();
    void refreshToolbar();
    void refreshCaret();
    void refreshFit();
    void applyFormat(const std::function<void(QTextCharFormat&)>& change);
    void setAlignment(Qt::Alignment alignment);
    void toggleBullets(bool on);
    void applyIndents(int first, int left, int right);

    CardBackStart m_start;
    CardBackStore m_store;
    bool FUpdating = false;
    QString FFileName;

    QTextEdit* m_text = nullptr;
    CardBackRuler* m_ruler = nullptr;
    QComboBox* m_fontName = nullptr;
    QSpinBox* m_fontSize = nullptr;
    QToolButton *m_bold = nullptr, *m_italic = nullptr, *m_underline = nullptr;
    QToolButton *m_alignLeft = nullptr, *m_center = nullptr, *m_alignRight = nullptr, *m_bullets = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_caret = nullptr;
    QLabel* m_modified = nullptr;
    QLabel* m_fit = nullptr; // the first line the printed back will not hold
};

// Opens the editor from the screen that holds the tee sheet or the maintenance screen.
void openCardBackEditor(ScreenContext& context, const CardBackStart& start, QWidget* host);

// The maintenance screen's "Scorecard Back" and "PGA Card Back": the template's back of a card type.
void registerCardBackEditor();

} // namespace pinvale::teesheet
