/*
 * Stands in for the tournament editor's CurrentTournament so other screens can be tested alone.
 * Each overridden service records its name and arguments in `calls`; some also write into `state`,
 * and several emit `changed` with a Change value so listening screens react as they do to the real
 * editor. A test sets `state`, `saveAnswer`, `courseTexts` and `pars` before the screen reads
 * them, then checks `calls` and `state`.
 */
#pragma once

#include "core/shell/CurrentTournament.h"

#include <QStringList>

#include <map>
#include <utility>

namespace pinvale::test {

// A current tournament for screens tested without the tournament editor: fields set by the test, services
// recorded in `calls` ("SaveTheEvent", "DecideWhatsEnabled", "ED_GameChg 0", ...).
class FakeCurrentTournament : public CurrentTournament
{
public:
    // Both fields() overloads hand out this object, so the screen's writes land where the test
    // reads them.
    TournamentFields state;
    // What SaveTheEvent returns; false lets a test drive a refused save.
    bool saveAnswer = true;
    QStringList calls;
    // A missing (round, group) gives an empty course text.
    std::map<std::pair<int, int>, QString> courseTexts; // (round, group) -> text
    // Keyed like courseTexts; hole 1 to 18 read indices 0 to 17.
    std::map<std::pair<int, int>, std::array<int, 18>> pars;

    const TournamentFields& fields() const override { return state; }
    TournamentFields& fields() override { return state; }

    bool SaveTheEvent() override
    {
        calls << "SaveTheEvent";
        return saveAnswer;
    }
    void DecideWhatsEnabled() override
    {
        calls << "DecideWhatsEnabled";
        emit changed(Change::LocksRecounted);
    }
    void ED_GameChg(int game) override
    {
        calls << QString("ED_GameChg %1").arg(game);
        // The new game number is stored before GameSwitched is emitted, so listeners read it.
        state.tourn_no = game;
        emit changed(Change::GameSwitched);
    }
    QString getcoursetext(int round, int group) const override
    {
        const auto found = courseTexts.find({round, group});
        return found == courseTexts.end() ? QString() : found->second;
    }
    QString getHolePar(int round, int group, int hole) const override
    {
        const auto found = pars.find({round, group});
        // Hole 18 reads index 17; hole 0, hole 19 or an unset pair gives an empty string.
        if (found == pars.end() || hole < 1 || hole > 18)
            return {};
        return QString::number(found->second[hole - 1]);
    }
    void LoadFlightNames() override
    {
        calls << "LoadFlightNames";
        // Fills only the empty ones of the 16 names: k = 0 gives "A - Flight", k = 2 gives "C -
        // Flight"; names a test set are kept.
        for (int k = 0; k < 16; ++k)
            if (state.flgt_arry[k].isEmpty())
                state.flgt_arry[k] = QString("%1 - Flight").arg(QChar('A' + k));
    }
    void SetMainCaption(bool withEvent) override { calls << QString("SetMainCaption %1").arg(withEvent); }
    QString mainCaptionText(bool withEvent) const override
    {
        return QStringLiteral("Fake caption%1").arg(withEvent ? QStringLiteral(" with the game") : QString());
    }
    void openRoundOneTeeSheet() override { calls << "openRoundOneTeeSheet"; }
    void saveleagInfo(int points, int extras, int medal, int abcpoints, int abcextras, int abcnet,
                      bool abcofflow) override
    {
        calls << QString("saveleagInfo %1 %2 %3 %4 %5 %6 %7")
                     .arg(points)
                     .arg(extras)
                     .arg(medal)
                     .arg(abcpoints)
                     .arg(abcextras)
                     .arg(abcnet)
                     .arg(abcofflow);
    }
    void setSkinsSpanTees(bool on) override
    {
        calls << QString("setSkinsSpanTees %1").arg(on);
        state.skinsSpanTees = on;
        emit changed(Change::OptionSet);
    }
    void setLeagueRound(int round) override
    {
        calls << QString("setLeagueRound %1").arg(round);
        // Both league round fields take the value before OptionSet is emitted.
        state.leagueRoundSpin = round;
        state.leagrnd = round;
        emit changed(Change::OptionSet);
    }
    void perHoleFormatClosed(bool formatStored) override
    {
        // Only recorded: no state changes and no signal.
        calls << QString("perHoleFormatClosed %1").arg(formatStored ? "stored" : "none");
    }
    void setHandicapAllowances(int men, int women, bool offAvg) override
    {
        calls << QString("setHandicapAllowances %1 %2 %3").arg(men).arg(women).arg(offAvg);
        // The allowances are stored without a `changed` signal, unlike the setters above.
        state.menAllowance = men;
        state.womenAllowance = women;
        state.hdcpOffAvg = offAvg;
    }
};

} // namespace pinvale::test
