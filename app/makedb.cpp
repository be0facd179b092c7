// makedb PATH: creates a database at PATH exactly as a first start of the program does, then closes it as a
// clean exit would (settings saved). Prints nothing on success; prints the error and exits 1 on failure.
// makedb --expand NAME: prints the statement the installer runs for the stored object NAME, templates expanded.
// The build runs it: it never waits for ever. Past kMakingBound it ends with exit code 1, saying the step it was at
// and where its main thread was held.
#include "core/database/DatabaseStartup.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/TDM.h"
#include "core/util/BuildSlowdown.h"
#include "core/util/RunStep.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace pinvale;

namespace {

// Far beyond a making on a loaded two-processor machine (under a minute).
constexpr std::chrono::seconds kMakingBound{300 * kBuildSlowdown};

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

    runstep::markMainThread();
    runstep::endAfter(kMakingBound, "makedb");
    SettingsFields fields;
    QString failure;
    StartupHooks hooks;
    hooks.showMessage = [&failure](const QString& text) { failure = text; };
    TDM dm(QStringLiteral("makedb"));
    const StartupResult result = runDatabaseStartup(dm, config, fields, hooks);
    if (result.stamp.failed) {
        err << "makedb: the database's set-up failed and was rolled back (" << failure << "): " << result.stamp.error
            << '\n';
        return 1;
    }
    if (!result.databaseIsGood) {
        err << "makedb: " << (result.error.isEmpty() ? failure : result.error) << '\n';
        return 1;
    }
    dm.afterDisconnect = nullptr; // no backup copy of a template
    runstep::set("closing the database");
    QString error;
    if (!dm.close(&error)) {
        err << "makedb: " << error << '\n';
        return 1;
    }
    return 0;
}
