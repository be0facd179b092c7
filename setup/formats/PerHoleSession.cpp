/*
 * Holds the per-hole format screen's state between loading and closing. The constructor copies the
 * key, team size, nine settings and read-only flag from the tournament fields. load must run next:
 * for a secondary game it replaces the nine settings with those in the main event's stored row,
 * then builds m_plan and decodes the stored codes of the played holes. The edit methods change
 * m_holes in memory, and each does nothing while read-only. close checks the holes and writes all
 * eighteen codes through HoleFormatRepository.
 */
#include "setup/formats/PerHoleSession.h"

#include "core/shell/CurrentTournament.h"
#include "setup/tournament/EventRepository.h"

#include <algorithm>

namespace pinvale::formats {

PerHoleSession::PerHoleSession(TDM& dm, const TournamentFields& fields) : m_dm(dm)
{
    // A negative tourn_no becomes game 0, the number the main event uses here.
    m_key = {{fields.plyfld, fields.plyfldno}, std::max(fields.tourn_no, 0), fields.hfrndno};
    m_ppt = std::clamp(fields.playersPerTeam, kMinTeamSize, kMaxTeamSize);
    m_startRound = fields.start_round;
    m_mainEvent = fields.tourn_no <= 0;
    // With enblcust false the round already has scores (see roundLabel's notice), so every edit is
    // refused.
    m_readOnly = !fields.enblcust;
    m_title = perHoleTitle(fields.LB_Event, fields.LB_Gme, fields.hfrndno, fields.start_round);
    // Out-of-range rounds are clamped: hfrndno 8 reads backNine[5], and 0 reads backNine[0].
    const int r = std::clamp(fields.hfrndno, 1, 6) - 1;
    m_nineHoles = fields.nineHoleRounds;
    m_backNine = fields.backNine[static_cast<std::size_t>(r)];
}

bool PerHoleSession::load(QString* error)
{
    if (!m_mainEvent) {
        // A secondary game plays the nines the main event's stored row names.
        const auto main = EventRepository(m_dm).load(m_key.tournament, 0, error);
        if (!main) {
            // A failed load that left no text is reported as a missing main event.
            if (error && error->isEmpty())
                *error = QStringLiteral("The main event of this tournament is not stored.");
            return false;
        }
        const int r = std::clamp(m_key.round, 1, 6) - 1;
        // A missing niner or forB value counts as 0: an eighteen-hole round, or the front nine.
        m_nineHoles = main->niner.value_or(0) == 1;
        m_backNine = main->forB[static_cast<std::size_t>(r)].value_or(0) == 1;
    }
    m_plan = ninePlan(m_nineHoles, m_backNine);

    std::optional<StoredHoleCodes> stored;
    if (!HoleFormatRepository(m_dm).load(m_key, &stored, error))
        return false;
    m_stored = stored.has_value();
    // Every hole starts unchosen; unplayed holes stay so, because codesToStore fills them from the
    // played nine.
    m_holes.fill(HoleChoice{});
    if (stored)
        for (int h = 1; h <= kHoles; ++h)
            if (m_plan.plays(h))
                m_holes[static_cast<std::size_t>(h - 1)] =
                    decodeHoleCode((*stored)[static_cast<std::size_t>(h - 1)], m_ppt);
    return true;
}

QString PerHoleSession::roundLabel() const
{
    return m_readOnly ? m_plan.label + QStringLiteral(" -- Already scores, cannot change formats") : m_plan.label;
}

QStringList PerHoleSession::formatItems() const
{
    QStringList items = formatList(m_ppt);
    if (!items.isEmpty())
        items.removeLast();
    return items;
}

void PerHoleSession::chooseFormat(int h, int formatIndex)
{
    if (m_readOnly || h < 1 || h > kHoles || !m_plan.plays(h))
        return;
    const bool listed = formatIndex >= 0 && formatIndex < formatItems().size();
    // An index outside the hole list clears the hole instead of choosing a format.
    m_holes[static_cast<std::size_t>(h - 1)] = listed ? chooseHoleFormat(m_ppt, formatIndex) : HoleChoice{};
}

void PerHoleSession::copyDown(int h, int copies)
{
    if (m_readOnly || h < 1 || h > kHoles)
        return;
    const HoleChoice& source = m_holes[static_cast<std::size_t>(h - 1)];
    // Only played holes get the copy. Each is chosen anew, so it gets the points rule's default
    // rather than the source's points choice.
    for (int next = h + 1; next <= std::min(kHoles, h + copies); ++next)
        if (m_plan.plays(next))
            m_holes[static_cast<std::size_t>(next - 1)] = chooseHoleFormat(m_ppt, source.formatIndex);
}

void PerHoleSession::choosePoints(int h, int pointsIndex)
{
    if (m_readOnly || h < 1 || h > kHoles)
        return;
    HoleChoice& hole = m_holes[static_cast<std::size_t>(h - 1)];
    // Ignored when the hole's format shows no points list or the index is out of range.
    if (hole.pointsShown && pointsIndex >= 0 && pointsIndex < kPointsSchemeCount)
        hole.pointsIndex = pointsIndex;
}

void PerHoleSession::clear()
{
    if (!m_readOnly)
        m_holes.fill(HoleChoice{});
}

PerHoleSession::CloseResult PerHoleSession::close(QString* error)
{
    if (m_readOnly)
        return CloseResult::Unchanged;
    const auto codes = codesToStore(m_holes, m_plan, m_ppt);
    // Nothing is written, so the stored row stays as it was.
    if (!codes)
        return CloseResult::Invalid;
    if (!HoleFormatRepository(m_dm).save(m_key, *codes, error))
        return CloseResult::Failed;
    // Set only after a successful write; an invalid or failed close keeps the value load found.
    m_stored = true;
    return CloseResult::Stored;
}

} // namespace pinvale::formats
