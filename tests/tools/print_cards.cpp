// print-cards DB DATE NUMBER ROUND CARDTYPE OUT.pdf: the round's score cards of one type, as the tee sheet's Score
// Cards tab prints them for "ALL" when it opens over the round: the tournament's fields as the tournament editor
// hands them to the tee sheet, the round opened as the tee sheet opens it, the tab's starting choices from the
// stored print settings, and the same snapshot, card reports and duplex interleaving as its "Preview/Print". The
// PDF is written beside OUT.pdf and takes its place only once complete. Standard output: one line per page with
// the players whose names it shows, then the page count. The database is only read.
#include "core/database/SettingsRow.h"
#include "core/report/ReportExport.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "setup/tournament/EventRepository.h"
#include "setup/tournament/TournamentEditor.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/cards/CardRules.h"
#include "teesheet/print/MatchPlayRules.h"
#include "teesheet/print/PrintDispatch.h"
#include "teesheet/print/PrintRequest.h"
#include "tests/tools/ToolSupport.h"
#include "tests/tools/TournamentArg.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <cstdio>
#include <filesystem>
#include <system_error>

using namespace pinvale;
using namespace pinvale::teesheet;

namespace {

const QString kUsage = QStringLiteral(
    "usage: print-cards DB DATE(yyyy-mm-dd) NUMBER|TITLE ROUND CARDTYPE OUT.pdf\n"
    "CARDTYPE, as the tee sheet's \"Score Card Type\" offers them:\n"
    "  custom            Custom\n"
    "  landscape         2 per blank 8/11 landscape\n"
    "  portrait          2 per blank 8/11 portrait\n"
    "  pga               PGA Indiv / Pair (not for three or more players per team, nor in a round robin)\n"
    "  landscape-duplex  landscape with \"Duplex printing\": fronts and backs take turns\n"
    "  portrait-duplex   portrait with \"Duplex printing\"\n"
    "  pga-duplex        PGA with \"Duplex printing\"");

struct CardChoice
{
    const char* name;
    CardType type;
    bool duplex;
};
constexpr CardChoice kCardChoices[] = {
    {"custom", CardType::Custom, false},
    {"landscape", CardType::Landscape, false},
    {"portrait", CardType::Portrait, false},
    {"pga", CardType::Pga, false},
    {"landscape-duplex", CardType::Landscape, true},
    {"portrait-duplex", CardType::Portrait, true},
    {"pga-duplex", CardType::Pga, true},
};

const CardChoice* cardChoice(const QString& name)
{
    for (const CardChoice& choice : kCardChoices)
        if (name == QLatin1String(choice.name))
            return &choice;
    return nullptr;
}

// Messages the tournament editor and the tee sheet's session would show, kept to be reported; questions are
// answered No.
class CollectedPrompts : public PromptBackend
{
public:
    CollectedPrompts() { setPromptBackend(this); }
    ~CollectedPrompts() override { setPromptBackend(nullptr); }
    CollectedPrompts(const CollectedPrompts&) = delete;
    CollectedPrompts& operator=(const CollectedPrompts&) = delete;

    QStringList errors;

    bool askYesNo(QWidget*, const QString&, const QString&, QuestionDefault) override { return false; }
    void inform(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString& text, const QString&) override { errors << text; }
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const SaveDialogRequest&) override { return {}; }
};

// The players of the snapshot whose names a page shows: the whole name, or both of the card's name lines.
QStringList playersOn(const report::Page& page, const std::vector<EntryRow>& rows)
{
    QStringList names;
    for (const EntryRow& row : rows) {
        const QString name = row.zname.trimmed();
        if (name.isEmpty() || names.contains(name))
            continue;
        const NameLines lines = nameLines(name);
        const bool shown = page.findText(name) ||
                           (page.findText(lines.first) && (lines.second.isEmpty() || page.findText(lines.second)));
        if (shown)
            names << name;
    }
    return names;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the cards are drawn into a PDF, never on a screen
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("print-cards"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 1 && (args[0] == QStringLiteral("--help") || args[0] == QStringLiteral("-h"))) {
        const QByteArray text = (kUsage + u'\n').toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return 0;
    }
    if (args.size() != 6)
        return tools::fail(kUsage);
    const QDate date = QDate::fromString(args[1], Qt::ISODate);
    if (!date.isValid())
        return tools::fail(QStringLiteral("date \"%1\" is not yyyy-mm-dd").arg(args[1]));
    const int round = tools::wholeNumber(args[3]).value_or(0);
    if (round < 1 || round > kRoundCount)
        return tools::fail(QStringLiteral("round \"%1\" is not 1 to 6").arg(args[3]));
    const CardChoice* choice = cardChoice(args[4]);
    if (!choice)
        return tools::fail(QStringLiteral("card type \"%1\" is none of custom, landscape, portrait, pga, "
                                          "landscape-duplex, portrait-duplex, pga-duplex")
                               .arg(args[4]));
    const QFileInfo out(args[5]);
    if (args[5].trimmed().isEmpty() || out.isDir())
        return tools::fail(QStringLiteral("output \"%1\" is not a file name").arg(args[5]));
    if (!out.absoluteDir().exists())
        return tools::fail(QStringLiteral("output folder \"%1\" does not exist").arg(out.absolutePath()));

    TDM dm;
    QString error;
    if (!tools::openDatabase(dm, args[0], true, &error))
        return tools::fail(error, tools::kDatabaseError);
    SettingsFields settings;
    if (!loadSettings(dm, settings, &error))
        return tools::fail(error, tools::kDatabaseError);
    settings.eventidx = 0; // the editor opens on no tournament; the one asked for is chosen below

    const tools::TournamentChoice chosen = tools::chooseTournament(dm, date, args[2]);
    if (!chosen.key)
        return tools::fail(chosen.message, chosen.exitCode);
    const TournamentKey key = *chosen.key;
    const auto tournaments = EventRepository(dm).tournaments(&error);
    if (!tournaments)
        return tools::fail(error, tools::kDatabaseError);
    int listIndex = -1;
    for (std::size_t k = 0; k < tournaments->size(); ++k)
        if ((*tournaments)[k].key == key)
            listIndex = int(k);

    CollectedPrompts prompts;
    RunSwitches switches;
    ScreenContext context(dm, settings, switches);
    TournamentEditor editor(context);
    editor.show();
    editor.chooseTournament(listIndex + 1); // item 0 is "Add New Tournament"
    const TournamentFields& fields = editor.fields();
    if (!prompts.errors.isEmpty())
        return tools::fail(prompts.errors.join(QStringLiteral("; ")), tools::kDatabaseError);
    if (round > fields.main_rnds)
        return tools::fail(QStringLiteral("the tournament has %1 rounds, not %2").arg(fields.main_rnds).arg(round));
    if (!editor.teeSheetFields(round, &error))
        return tools::fail(error, tools::kDatabaseError);
    if (int(choice->type) >= cardTypeChoices(fields.playersPerTeam, fields.RoundRobinEvent).size())
        return tools::fail(QStringLiteral("card type \"%1\" is not offered for %2 players per team%3")
                               .arg(args[4])
                               .arg(fields.playersPerTeam)
                               .arg(fields.RoundRobinEvent ? QStringLiteral(" in a round robin") : QString()));

    TeeSheetSession session(dm, shapeFrom(fields, settings));
    if (!session.openRound(round, &error))
        return tools::fail(QStringLiteral("the pairings of round %1 could not be read: %2").arg(round).arg(error),
                           tools::kDatabaseError);
    const TeeSheetPrintSettings printSettings = loadPrintSettings(settings);
    const PrintOptions options =
        cardTabOptions(printSettings, session,
                       {.type = choice->type, .duplex = choice->duplex, .severalTees = fields.multipleCourses});
    const SnapshotRequest request =
        snapshotRequest(dm, session, PrintTab::Cards, options, printSettings,
                        {.choice = RangeChoice::All, .count = matchBoxControls(session.matchBox()).cardCountMinimum});
    const auto snapshot = buildPrintSnapshot(dm, session, fields, settings, request, &error);
    if (!snapshot)
        return tools::fail(error, tools::kDatabaseError);
    if (snapshot->rows.empty())
        return tools::fail(
            QStringLiteral("round %1 of tournament %2 on %3 has no players").arg(round).arg(key.plyfldno).arg(args[1]));

    registerCardReports();
    const auto cards = scoreCardPages(*snapshot, &error);
    if (!cards)
        return tools::fail(error);

    // Written beside the target and moved over it once whole, so a failed run leaves the old file as it was.
    QTemporaryFile partial(QDir(out.absolutePath()).filePath(QStringLiteral(".print-cards-XXXXXX.pdf")));
    if (!partial.open())
        return tools::fail(
            QStringLiteral("cannot write in folder \"%1\": %2").arg(out.absolutePath(), partial.errorString()));
    // A print-out others may read, as a file the program saves; the temporary file starts private.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    partial.close();
    if (!report::exportPdf(cards->pages, partial.fileName(), &error))
        return tools::fail(error);
    std::error_code moved;
    std::filesystem::rename(partial.fileName().toStdString(), out.absoluteFilePath().toStdString(), moved);
    if (moved)
        return tools::fail(QStringLiteral("cannot replace \"%1\": %2")
                               .arg(out.absoluteFilePath(), QString::fromStdString(moved.message())));
    partial.setAutoRemove(false);

    tools::printLine({QStringLiteral("page"), QStringLiteral("players"), QStringLiteral("names")});
    for (const report::Page& page : cards->pages.pages) {
        const QStringList names = playersOn(page, snapshot->rows);
        tools::printLine({QString::number(&page - cards->pages.pages.data() + 1), QString::number(names.size()),
                          names.join(QStringLiteral("; "))});
    }
    tools::printLine({QStringLiteral("pages"), QString::number(cards->pages.pageCount())});
    return 0;
}
