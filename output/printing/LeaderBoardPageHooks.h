#pragma once

#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultLine.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace pinvale {
class ScreenContext;
}

// The large-type leader board pages, their pictures and the e-mail step plug into the results printing dialog's
// modes 6 to 12 here. While none is registered the dialog keeps "Create LB" and "Preview LB" disabled.
namespace pinvale::output {

// What the dialog holds when one of its leader-board commands runs.
struct LeaderBoardRequest
{
    ScreenContext* context = nullptr;
    const PrintingHandOver* handOver = nullptr; // the mode (whichone) and what the opener handed over
    std::vector<mnObj>* lines = nullptr;        // tl: modes 6 .. 8 sorted by place, team and captain; else empty
    int playersPerEntry = 1;                    // p_perteam
    QString tournamentName;
    QString title;                              // tournament name + " -- " + the game or " -- Skins" ...
    QDate date;                                 // the dialog's date picker
    PrintOptions options;
    QWidget* parent = nullptr;                  // the dialog
};

struct LeaderBoardPageHooks
{
    // "Leader Board" chosen (when the dialog shows): the mode's set-up of the pages.
    std::function<void(LeaderBoardRequest&)> setUp;
    // "Preview LB".
    std::function<void(LeaderBoardRequest&)> preview;
    // "Create LB": makes the pictures and returns the files made (fns; empty when cancelled).
    std::function<QStringList(LeaderBoardRequest&)> create;
    // After "Create LB" while "Email jpegs to member participants" is ticked, given the files made.
    std::function<void(LeaderBoardRequest&, const QStringList& files)> email;
};

void registerLeaderBoardPages(LeaderBoardPageHooks hooks);
// Nothing while no part has registered them.
const LeaderBoardPageHooks* leaderBoardPages();

} // namespace pinvale::output
