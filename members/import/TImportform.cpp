/*
 * Shows an ImportSession in a window: Select File, Import and Export buttons, with a read-only
 * file view and a result list sharing one area so that only one of them shows. Each button asks
 * the session for the result and then sets the heading and the buttons' enabled state from it. A
 * chosen file fills the file view; an import replaces it with the result list unless the file was
 * malformed. Closing runs the session's commit once.
 */
#include "members/import/TImportform.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace pinvale {

namespace {

const QRect kListArea(20, 200, 982, 446);

QPushButton* command(QWidget* parent, const QString& name, const QString& text, const QRect& at)
{
    QPushButton* button = makeButton(parent, name, text, at, arial(14));
    installHover(button);
    return button;
}

} // namespace

TImportform::TImportform(ScreenContext& context, ImportOptions options, QWidget* parent)
    : AreaScreen(context, parent), m_session(context.dm(), std::move(options))
{
    setObjectName(QStringLiteral("Importform"));
    setWindowTitle(QStringLiteral("Import Data"));

    QPushButton* back = command(this, QStringLiteral("ExtBut"), QStringLiteral("Back"), {10, 10, 90, 32});
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    m_heading = makeLabel(this, QStringLiteral("HeadLabel"), m_session.heading(), {120, 6, 880, 64}, arial(18, true),
                          Qt::AlignLeft | Qt::AlignVCenter);
    m_heading->setWordWrap(true);
    m_structure = makeLabel(this, QStringLiteral("StructLabel"), m_session.structureText(), {20, 76, 700, 70},
                            arial(14), Qt::AlignLeft | Qt::AlignTop);

    m_select = command(this, QStringLiteral("fileselectbtn"), QStringLiteral("Select File"), {20, 152, 150, 36});
    m_import = command(this, QStringLiteral("importbtn"), QStringLiteral("Import"), {190, 152, 150, 36});
    m_export = command(this, QStringLiteral("exportbtn"), QStringLiteral("Export"), {360, 152, 150, 36});
    m_import->setEnabled(false);
    m_export->setEnabled(m_session.exportAvailable());
    connect(m_select, &QPushButton::clicked, this, &TImportform::fileselectbtnClick);
    connect(m_import, &QPushButton::clicked, this, &TImportform::importbtnClick);
    connect(m_export, &QPushButton::clicked, this, &TImportform::exportbtnClick);

    m_fileView = new QPlainTextEdit(this);
    m_fileView->setObjectName(QStringLiteral("FileView"));
    m_fileView->setReadOnly(true);
    m_fileView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_fileView->setGeometry(kListArea);
    m_fileView->setFont(arial(13));
    // The result list sits at the right of its panel during an import and fills it at the end.
    m_resultPanel = new QWidget(this);
    m_resultPanel->setGeometry(kListArea);
    auto* row = new QHBoxLayout(m_resultPanel);
    row->setContentsMargins(0, 0, 0, 0);
    m_resultGap = new QWidget(m_resultPanel);
    m_results = new QListWidget(m_resultPanel);
    m_results->setObjectName(QStringLiteral("ResultList"));
    m_results->setFont(arial(13));
    // Stretch 3:2 puts the list in the right two fifths while the import runs; hiding the gap at
    // the end lets it fill the panel.
    row->addWidget(m_resultGap, 3);
    row->addWidget(m_results, 2);
    m_fileView->hide();
    m_resultPanel->hide();
    attachResizer();
}

void TImportform::showFileView(bool fileView)
{
    m_fileView->setVisible(fileView);
    m_resultPanel->setVisible(!fileView);
}

void TImportform::setResultWidth(bool wide)
{
    m_resultGap->setVisible(!wide);
}

void TImportform::fileselectbtnClick()
{
    // Export stays off while the file dialog is open and comes back on a cancel.
    m_export->setEnabled(false);
    m_fileView->hide();
    m_resultPanel->hide();
    const QString path = chooseOpenFile(this, ImportSession::openCaption(), ImportSession::openFilter(),
                                        QDir::homePath());
    if (path.isEmpty()) {
        m_export->setEnabled(m_session.exportAvailable());
        return;
    }
    QString text, error;
    // The session has cleared its file name, so Import stays disabled until another file is
    // chosen.
    if (!m_session.choose(path, &text, &error)) {
        context().showError(error);
        m_import->setEnabled(false);
        return;
    }
    m_heading->setText(m_session.heading());
    m_fileView->setPlainText(text);
    showFileView(true);
    m_import->setEnabled(m_session.importEnabled());
}

void TImportform::importbtnClick()
{
    if (!m_session.importEnabled())
        return;
    m_heading->setText(QStringLiteral("Importing.  Please wait."));
    m_results->clear();
    setResultWidth(false);
    showFileView(false);
    // Lets the heading and the switched panels repaint before the import blocks; user input is
    // held back, so a second Import click cannot run meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QString error;
    const std::optional<ImportOutcome> outcome = m_session.runImport(&error);
    // The copy or read failed before any import: the session's heading is unchanged and the chosen
    // file is shown again.
    if (!outcome) {
        m_heading->setText(m_session.heading());
        showFileView(true);
        context().showError(error);
        return;
    }
    m_heading->setText(m_session.heading());
    // A run stopped by the database says it whole in a box: the heading has room for its gist only.
    if (outcome->stoppedAt > 0)
        context().showError(outcome->failure);
    if (outcome->malformed) {
        // A malformed file changed nothing, so the file view comes back for another look.
        showFileView(true);
    } else {
        m_results->addItems(outcome->lines);
        setResultWidth(true);
    }
    // After a tournament run that was not malformed, the session reports Import as used up.
    m_import->setEnabled(m_session.importEnabled());
    m_export->setEnabled(m_session.exportAvailable());
}

void TImportform::exportbtnClick()
{
    const QString path = chooseSaveFile(this, {QStringLiteral("Export Player File"), QDir::homePath(),
                                               QStringLiteral("player.txt"), QStringLiteral("Text files (*.txt)"),
                                               QStringLiteral("txt")});
    if (path.isEmpty())
        return;
    QString error;
    if (m_session.exportTo(path, &error))
        context().inform(ImportSession::exportDoneText(path));
    else
        context().showError(error);
}

void TImportform::closeEvent(QCloseEvent* event)
{
    // std::exchange makes the commit and repaint happen once even if closeEvent arrives again.
    if (!std::exchange(m_closed, true))
        m_session.close();
    AreaScreen::closeEvent(event);
}

} // namespace pinvale

#include "moc_TImportform.cpp"
