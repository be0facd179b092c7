#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace pinvale {

class TDM;

// The installation-wide settings of the one REGISTRY row (FACILID 1) as the main window holds them while the
// program runs. Names follow the fields other screens read and write.
struct SettingsFields
{
    int eventidx = -1;
    int gameidx = 0;
    int leagidx = 0;
    int basepay = 0;
    int cardtype = 1;
    int otcolor = 0;      // DISPROUND
    int boardlines = 1;
    QString scored1, scored2, scored3, scored4;
    QString expiretext;
    int lmargin = 25, tmargin = 50;
    int sblabels = 2;
    int bgcolor = 10789024;
    int bcolor = 0, bncolor = 0;
    QString bfont = QStringLiteral("Arial"), bnfont = QStringLiteral("Arial");
    int bstyle = 0, bnstyle = 0;
    int bnsize = 72;
    int bnheight = 4;
    int bsize1 = 72, bsize2 = 72, bsize3 = 72, bsize4 = 72, bsize5 = 72;
    int borient1 = 0, borient2 = 0, borient3 = 0, borient4 = 0, borient5 = 0;
    int bpage1 = 0, bpage2 = 0, bpage3 = 0, bpage4 = 0, bpage5 = 0;
    int gaptime = 80;
    int democount = 2;
    int rr9 = 0;          // D9
    int d18 = 799;        // schema stamp
    bool autodelete = false;
    bool pdf_verbose = true;
    int autodays = 180;
    int certno = -1;
    int tiebreak = 0;
    int matchplay = 0;
    int quotabaseindex = 0;
    int force_lnf = 1;
    int roundrob = 6;
    int sponsor_id = 0;
    bool dispteecolor = true;
    int finmin = 20;      // LBSSPEED
    QString reportdir;
    QString lboarddir;

    // Not stored: tee sheet display options that start on in every run.
    bool dispblows = true, disptmno = true, dispfin = true;
    // This start created the settings row.
    bool this_is_new_install = false;
};

// Schema stamps of the settings row.
inline constexpr int kStampNewInstall = 799;
inline constexpr int kStampLeagueParams = 727;
inline constexpr int kStampCurrent = 844;
// The stamp of a database whose creation has made its tables and settings row but not yet its procedures and
// triggers: no version of the program ever stores it in a whole database.
inline constexpr int kStampBeingMade = -1;

// Creates the row with its new-row values when REGISTRY is empty (and sets this_is_new_install), or repairs the
// empty formula, points, name-order and sponsor columns of an existing row; then commits.
bool createOrRepairSettingsRow(TDM& dm, SettingsFields& fields, QString* error = nullptr);

// Inserts the settings row with its new-row values and `stamp`; nothing is committed.
bool insertNewSettingsRow(TDM& dm, int stamp, QString* error = nullptr);

// Copies the row into the fields with the load rules (0 or empty values that load as a default). The columns that
// are this machine's own choice (print offsets, report and leader-board folders) come from pinvale.ini once it
// holds them.
bool loadSettings(TDM& dm, SettingsFields& fields, QString* error = nullptr);

// do_param_table: writes the fields this machine changed since it read them (those differing from `asRead`) into
// the row, and no other: several machines share the row, and a field another one changed meanwhile keeps its
// value. The stamp is never written here. This machine's own columns go to pinvale.ini. Gives the leader-board
// colours their defaults where empty, commits, and then takes `fields` as the values read. Does nothing when the
// connection is not open.
bool saveSettings(TDM& dm, const SettingsFields& fields, SettingsFields& asRead, QString* error = nullptr);

// Columns of the settings row with their values.
using SettingsColumnValues = QList<std::pair<QString, QVariant>>;
// Writes the columns whose value in `now` differs from the one in `before` (the same columns in the same order),
// and no other: a column this machine did not change keeps what another machine may have stored meanwhile.
bool writeChangedSettings(TDM& dm, const SettingsColumnValues& before, const SettingsColumnValues& now,
                          QString* error = nullptr);

// The attachments to the database other than this one (other machines, tools); nothing when they cannot be read.
std::optional<int> otherAttachments(TDM& dm, QString* error = nullptr);

// The AUTODELETE packing: units digit 1 = delete old tournaments at start, tens digit 1 = ask for PDF saves.
int packAutodelete(bool autodelete, bool pdfVerbose);
void unpackAutodelete(int value, bool& autodelete, bool& pdfVerbose);

// Runs the schema upgrade; counts the steps it completed in `progress`; false with the error text on failure.
using SchemaUpgradeFn = std::function<bool(TDM&, int& progress, QString* error)>;

inline const QString kUpgradeWaitsMessage = QStringLiteral(
    "Another computer is using this database, which is of an older version. The upgrade to this version runs when "
    "this program starts while no other computer is using the database.");

struct StampOutcome
{
    bool upgraded = false;
    bool failed = false;
    bool waitsForOthers = false; // the upgrade is due, but other machines are attached
    int progress = 0;
    QString error;
};

// Moves the stored stamp up to `stamp`; a stamp already higher stays. Nothing is committed.
bool raiseStamp(TDM& dm, int stamp, QString* error = nullptr);

// The schema stamp steps of the start: LEAGPARAMS below 727, the upgrade below 826, each moving the stored stamp
// up with its commit (never down). They run only while no other machine is attached; otherwise nothing is done and
// the outcome waits for others. On failure the uncommitted work is rolled back and the stamp stays, so the next
// start tries again.
StampOutcome runSchemaStampSteps(TDM& dm, SettingsFields& fields, const SchemaUpgradeFn& upgrade);

} // namespace pinvale
