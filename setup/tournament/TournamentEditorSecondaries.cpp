/*
 * Handles the editor's command that removes one secondary event or all of them. After a
 * confirmation it runs the DELSCND procedure inside a write unit and reports any failure. It then
 * refreshes the event list and the enabled state of the controls.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/shell/ScreenContext.h"

namespace pinvale {

namespace {

constexpr int kAllSecondaries = 9; // DELSCND's game number for every secondary event

} // namespace

void TournamentEditor::DelAll1Click(int item)
{
    const EditorState& s = m_state;
    if (!s.deleteSecondary.enabled || item < 0 || item >= int(s.deleteSecondaryItem.size())
        || !s.deleteSecondaryItem[item].enabled)
        return;
    const QString what = item == 0 ? QStringLiteral("all secondary events ")
                                   : QStringLiteral("the secondary event   \"") + s.deleteSecondaryCaption[item]
                                         + QLatin1Char('"');
    // Without an askAttention callback nothing is removed, just as when the user declines.
    if (!askAttention || !askAttention(QStringLiteral("You have chosen to remove"), what))
        return;
    const TournamentKey tournament = key();
    // Menu item 0 stands for every event, so it maps to kAllSecondaries; item 3 removes game 3.
    const int game = item == 0 ? kAllSecondaries : item;
    QString error;
    const bool deleted = runWriteUnit(
        m_context.dm(),
        [&](QString* why) {
            return m_context.dm().exec(QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, ?, 1)"),
                                       {tournament.plyfld, tournament.plyfldno, game}, why);
        },
        &error);
    if (!deleted)
        m_context.showError(error);
    // The list shows what is stored, deleted or not.
    FillEventList();
    DecideWhatsEnabled();
    mirrorControls();
}

} // namespace pinvale
