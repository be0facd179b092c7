#pragma once

#include "setup/formats/HoleFormatRepository.h"

#include <QStringList>

namespace pinvale {

class TDM;
struct TournamentFields;

namespace formats {

// What the per-hole screen edits: the round's key, team size, nines and the choice of every hole, with the
// decisions of its controls. Changes stay here until "Back" saves them.
class PerHoleSession
{
public:
    // Reads the round named by the current tournament's fields (the game shown, hfrndno); for a secondary game the
    // nine-hole settings come from the main event's stored row.
    PerHoleSession(TDM& dm, const TournamentFields& fields);

    // False when the stored row or the main event could not be read (the text says why).
    bool load(QString* error);

    const FormatRowKey& key() const { return m_key; }
    int playersPerTeam() const { return m_ppt; }
    const NinePlan& plan() const { return m_plan; }
    bool readOnly() const { return m_readOnly; }
    // The round label with the read-only notice when scores exist.
    QString roundLabel() const;
    QString title() const { return m_title; }
    // The hole lists: the round format list less "Custom".
    QStringList formatItems() const;

    const HoleChoices& holes() const { return m_holes; }
    const HoleChoice& hole(int h) const { return m_holes[static_cast<std::size_t>(h - 1)]; }

    // A format chosen for hole h (1..18), the points rule applied; then the following `copies` holes get it too.
    void chooseFormat(int h, int formatIndex);
    void copyDown(int h, int copies);
    void choosePoints(int h, int pointsIndex);
    // "Clear": every hole without a choice (not while scores exist).
    void clear();

    enum class CloseResult
    {
        Stored,       // the codes were stored
        Unchanged,    // read-only: nothing written
        Invalid,      // a played hole has no format: nothing stored, nothing deleted
        Failed,       // the database refused the save (text in error)
    };
    CloseResult close(QString* error);
    // Whether the round has a FORMAT row now (the editor keeps its Custom choice only then).
    bool formatStored() const { return m_stored; }

private:
    TDM& m_dm;
    FormatRowKey m_key;
    int m_ppt = 1;
    int m_startRound = 1;
    bool m_mainEvent = true;
    bool m_nineHoles = false;
    bool m_backNine = false;
    bool m_readOnly = false;
    bool m_stored = false;
    QString m_title;
    NinePlan m_plan;
    HoleChoices m_holes{};
};

} // namespace formats
} // namespace pinvale
