// makedb PATH: creates a database at PATH exactly as a first start of the program does, then closes it as a
// clean exit would (settings saved). Prints nothing on success; prints the error and exits 1 on failure.
#include "core/database/DatabaseStartup.h"
#include "core/database/TDM.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace pinvale;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: makedb PATH\n";
        return 2;
    }
    LoginConfig config = loginConfigFromIni();
    config.database = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QFileInfo::exists(config.database)) {
        err << "makedb: " << config.database << " already exists\n";
        return 1;
    }

    SettingsFields fields;
    QString failure;
    StartupHooks hooks;
    hooks.showMessage = [&failure](const QString& text) { failure = text; };
    TDM dm(QStringLiteral("makedb"));
    const StartupResult result = runDatabaseStartup(dm, config, fields, hooks);
    if (!result.databaseIsGood || result.stamp.failed) {
        err << "makedb: " << (result.error.isEmpty() ? failure : result.error) << ' ' << result.stamp.error << '\n';
        return 1;
    }
    dm.afterDisconnect = nullptr; // no backup copy of a template
    QString error;
    if (!saveSettings(dm, fields, &error)) {
        err << "makedb: " << error << '\n';
        return 1;
    }
    dm.close();
    return 0;
}
