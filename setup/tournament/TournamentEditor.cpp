#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"

namespace pinvale {

TournamentEditor::TournamentEditor(ScreenContext& context, QObject* parent)
    : CurrentTournament(parent), m_context(context), m_repository(context.dm())
{
}

TournamentEditor::~TournamentEditor() = default;

bool TournamentEditor::SaveTheEvent()
{
    return false;
}

void TournamentEditor::DecideWhatsEnabled()
{
    
}

void TournamentEditor::ED_GameChg(int /*game*/)
{
    
}

QString TournamentEditor::getcoursetext(int /*round*/, int /*group*/) const
{
    return {};
}

QString TournamentEditor::getHolePar(int /*round*/, int /*group*/, int /*hole*/) const
{
    return {};
}

void TournamentEditor::LoadFlightNames()
{
    
}

void TournamentEditor::SetMainCaption(bool /*withEvent*/)
{
    
}

void TournamentEditor::openRoundOneTeeSheet()
{
    
}

void TournamentEditor::saveleagInfo(int /*points*/, int /*extras*/, int /*medal*/, int /*abcpoints*/, int /*abcextras*/, int /*abcnet*/, bool /*abcofflow*/)
{
    
}

void TournamentEditor::setSkinsSpanTees(bool /*on*/)
{
    
}

void TournamentEditor::setLeagueRound(int /*round*/)
{
    
}

void TournamentEditor::show()
{
    
}

bool TournamentEditor::close()
{
    return false;
}

bool TournamentEditor::SaveTheEvent(SaveSender /*sender*/)
{
    return false;
}

void TournamentEditor::LoadTheEvent(bool /*newEvent*/)
{
    
}

void TournamentEditor::ResetEditor()
{
    
}

void TournamentEditor::FillTournamentList()
{
    
}

void TournamentEditor::FillEventList()
{
    
}

void TournamentEditor::chooseTournament(int /*index*/)
{
    
}

void TournamentEditor::tournamentsButton()
{
    
}

void TournamentEditor::addTournamentButton()
{
    
}

void TournamentEditor::eventsButton()
{
    
}

void TournamentEditor::addEventButton()
{
    
}

bool TournamentEditor::NewTournament()
{
    return false;
}

bool TournamentEditor::createTournament(const NewTournamentAnswers& /*answers*/)
{
    return false;
}

void TournamentEditor::DeleteTournament1Click()
{
    
}

void TournamentEditor::enterTournamentName()
{
    
}

void TournamentEditor::leaveTournamentName()
{
    
}

void TournamentEditor::enterGameName()
{
    
}

void TournamentEditor::leaveGameName()
{
    
}

void TournamentEditor::NOR_Change()
{
    
}

void TournamentEditor::SR_SecChange()
{
    
}

void TournamentEditor::ED_plyrsChange()
{
    
}

void TournamentEditor::Sec_FlightChkClick()
{
    
}

void TournamentEditor::CheckBox1Click()
{
    
}

void TournamentEditor::MultCBClick()
{
    
}

void TournamentEditor::CourseQuantityChange()
{
    
}

void TournamentEditor::Course_R1Change(int /*group*/)
{
    
}

void TournamentEditor::Course_RRChange(int /*group*/)
{
    
}

void TournamentEditor::MultCB_RRClick()
{
    
}

void TournamentEditor::CourseQuantityRRChange()
{
    
}

void TournamentEditor::WarnHdcpRecalc(bool /*fromMultipleBox*/)
{
    
}

void TournamentEditor::SkinchkClick()
{
    
}

void TournamentEditor::JunkBoxClick()
{
    
}

void TournamentEditor::skin_spanCBClick()
{
    
}

void TournamentEditor::TSkinChkClick()
{
    
}

void TournamentEditor::CapComboChange()
{
    
}

void TournamentEditor::formatChange(int /*row*/)
{
    
}

void TournamentEditor::customClick(int /*row*/)
{
    
}

void TournamentEditor::ShowEventBoxes()
{
    
}

void TournamentEditor::ShowRoundRows()
{
    
}

bool TournamentEditor::isCommandAvailable(TournamentScreen /*screen*/) const
{
    return false;
}

void TournamentEditor::PlayButClick()
{
    
}

bool TournamentEditor::teeMenuOpening()
{
    return false;
}

void TournamentEditor::teeSheetRound(int /*round*/)
{
    
}

bool TournamentEditor::scoreMenuOpening()
{
    return false;
}

void TournamentEditor::ScoreButClick(int /*round*/)
{
    
}

void TournamentEditor::XResButClick()
{
    
}

void TournamentEditor::XButClick()
{
    
}

} // namespace pinvale
