/*
 * Keeps the entry panel's mode flags and the posting it shows, and turns post commands into
 * decisions. beginScore, showRow and posted set the shown date and number; decide validates the
 * typed boxes through checkScore and sets the several flag. correctionTarget treats number -1 as a
 * new posting.
 */
#include "members/review/HandicapReviewState.h"

namespace pinvale {

void HandicapReviewState::showRow(const HdcpKey& key)
{
    m_plyfld = key.plyfld;
    m_plyfldno = key.plyfldno;
}

void HandicapReviewState::beginScore(QDate today, bool keepDate)
{
    // keepDate keeps the typed date only when one is set; an invalid date falls back to today.
    if (!keepDate || !m_plyfld.isValid())
        m_plyfld = today;
    // -1 marks a new posting, so correctionTarget gives none while adding.
    m_plyfldno = -1;
    m_adding = true;
}

void HandicapReviewState::endAdding()
{
    m_adding = false;
    m_several = false;
}

bool HandicapReviewState::gridClicked()
{
    // Outside a run of several scores, a grid click changes nothing here.
    if (!m_several)
        return false;
    endAdding();
    return true;
}

bool HandicapReviewState::followRow()
{
    // During a run of several scores, row moves are ignored so the typed boxes survive.
    if (m_several)
        return false;
    m_adding = false;
    return true;
}

PostDecision HandicapReviewState::decide(PostCommand command, const QString& course, const QString& rating,
                                         const QString& slope, const QString& adjusted)
{
    // Set before any check, so a refused Post/Add still leaves several on, and a refused post
    // button turns it off.
    m_several = command == PostCommand::PostAdd;
    const bool noCourse = course.trimmed().isEmpty();
    const bool noScore = adjusted.trimmed().isEmpty();
    if (command == PostCommand::PostButton) {
        // Empty boxes under the post button only end adding; under Post/Add they fall through and
        // are refused for the missing course.
        if (noCourse && noScore)
            return {};
        // Half a score typed is refused rather than dropped.
        if (noScore)
            return {PostDecision::Action::Refuse, QStringLiteral("Invalid adjusted score!"), std::nullopt};
    }
    if (noCourse)
        return {PostDecision::Action::Refuse, QStringLiteral("Invalid course name!"), std::nullopt};
    const ScoreCheck check = checkScore(course, rating, slope, adjusted);
    if (!check.score)
        return {PostDecision::Action::Refuse, check.message, std::nullopt};
    return {PostDecision::Action::Post, {}, check.score};
}

std::optional<HdcpKey> HandicapReviewState::correctionTarget(const std::optional<HdcpKey>& selected,
                                                            QDate dateBox) const
{
    // No target while adding (-1), with nothing selected, or when the date box no longer matches
    // the selected row's date.
    if (m_plyfldno < 0 || !selected || selected->plyfld != dateBox)
        return std::nullopt;
    return selected;
}

QString HandicapReviewState::postCaption() const
{
    return m_adding ? QStringLiteral("Post/Exit") : QStringLiteral("Re-Post");
}

} // namespace pinvale
