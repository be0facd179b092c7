// makedb PATH: creates a database at PATH exactly as a first start of the program does, then closes it as a
// clean exit would (settings saved). Prints nothing on success; prints the error and exits 1 on failure.
// makedb --expand NAME: prints the statement the installer runs for the stored object NAME, templates expanded.
#include "core/database/DatabaseStartup.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/TDM.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace pinvale;

namespace {

int printExpanded(const QString& name)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    DatabaseObject object;
    try {
        object = databaseObject(name);
    } catch (const std::exception& e) {
        err << "makedb: " << e.what() << '\n';
        return 1;
    }
    if (object.name.isEmpty()) {
        err << "makedb: no database object " << name << '\n';
        return 1;
    }
    out << object.text << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == u"--expand")
        return printExpanded(arguments[1]);
    if (arguments.size() != 1 || arguments[0].startsWith(u'-')) {
        err << "usage: makedb PATH\n       makedb --expand NAME\n";
        return 2;
    }
    LoginConfig config = loginConfigFromIni();
    config.database = QFileInfo(arguments[0]).absoluteFilePath();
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
    if (!dm.close(&error)) {
        err << "makedb: " << error << '\n';
        return 1;
    }
    return 0;
}
