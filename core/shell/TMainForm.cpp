#include "core/shell/TMainForm.h"

#include "core/shell/LoginDialog.h"
#include "core/shell/SplashForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace pinvale {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(SplashForm* splash, QWidget* parent)
    : QMainWindow(parent), m_splash(splash), m_dm(std::make_unique<TDM>())
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VYX Pinvale"));
    resize(1022, 680);
    showMessage = [this](const QString& text) { QMessageBox::information(this, QStringLiteral("Pinvale"), text); };
    loginDialog = [this] { return LoginDialog::ask(this); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_versionLabel = new QLabel(central);
    m_versionLabel->setObjectName(QStringLiteral("Label5"));
    layout->addStretch();
    layout->addWidget(m_versionLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    setCentralWidget(central);
}

TMainForm::~TMainForm()
{
    // The data module goes first: its disconnection writes the day's backup copy.
    m_dm.reset();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::setStatus(const QString& text)
{
    if (!m_splash)
        return;
    m_splash->setStatus(text);
    m_splash->show();
    m_splash->raise();
}

void TMainForm::hideStatus()
{
    if (m_splash)
        m_splash->hide();
}

bool TMainForm::runStartup(const LoginConfig& config)
{
    EmailBCCList = true;
    EnableCourseAndFormat = false;
    databaseIsGood = false;

    StartupHooks hooks;
    hooks.loginDialog = loginDialog;
    hooks.showMessage = showMessage;
    hooks.showStatus = [this](const QString& text) { setStatus(text); };

    const StartupResult result = runDatabaseStartup(*m_dm, config, *this, hooks);
    dbfile = localDatabaseFile(config);
    afterdb = result.backup.afterdb;
    beforedb = result.backup.beforedb;
    updateDDBprogress = result.stamp.progress;
    hideStatus();

    for (const QString& problem : result.problems)
        showMessage(problem);
    if (!result.connected) {
        showMessage(result.error);
        return false;
    }

    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(219, 220, 223));
    setPalette(window);
    version = QStringLiteral(PINVALE_VERSION);
    m_versionLabel->setText(QStringLiteral("Version ") + version);

    if (!result.error.isEmpty())
        showMessage(result.error);
    databaseIsGood = result.databaseIsGood;
    return true;
}

void TMainForm::do_param_table()
{
    QString error;
    if (!saveSettings(*m_dm, *this, &error))
        showMessage(QStringLiteral("The settings could not be saved: ") + error);
}

void TMainForm::User()
{
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    closing = true;
    if (m_dm->isOpen()) {
        do_param_table();
        QString error;
        if (!m_dm->commitRetaining(&error))
            showMessage(QStringLiteral("The last changes could not be committed: ") + error);
    }
    event->accept();
}

} // namespace pinvale
