#pragma once

#include "core/database/RowUpdate.h"
#include "members/courses/CourseRow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// A row as its columns' values in courseColumns() order, and back.
RowValues courseValues(const CourseRow& row);
CourseRow courseRowFrom(const RowValues& values);

// COURSE rows read and written with bound values. Every change is committed at once with commit-retaining; a
// change whose commit fails is undone again, so that a failed save leaves nothing half stored. Failures come back
// as false with the database's text.
class CourseRepository
{
public:
    explicit CourseRepository(TDM& dm) : m_dm(dm) {}

    std::optional<CourseRow> load(int id, QString* error = nullptr) const;
    // Every row in NAME order (ID within equal names), as the course list shows them.
    std::vector<CourseRow> loadAllByName(QString* error = nullptr) const;
    int count() const;

    bool insert(const CourseRow& row, QString* error = nullptr);
    // Writes the columns in which `typed` differs from `read` (the row as the editor read it), and only where the
    // row of typed.id still holds the read values. When another connection changed one of them meanwhile nothing is
    // written: false, `storedMeanwhile` holds the row as it stands and `error` names what the other computer changed.
    bool update(const CourseRow& read, const CourseRow& typed, std::optional<CourseRow>* storedMeanwhile,
                QString* error = nullptr);
    bool remove(int id, QString* error = nullptr);
    // Writes only the pin positions (LR1 … LR18, FB1 … FB18) of a row.
    bool storePins(int id, const HoleValues& lr, const HoleValues& fb, QString* error = nullptr);

    // The ID a new course takes: one above every course id still referred to, in COURSE, in any course column of
    // any EVENT row (every game, round and group), in LEAGUE.COURSEID and in TEETIME.COURSE; 1 when there is none.
    // A deleted course's id is never handed out again while a league or an old tee sheet still names it. Nothing
    // when the look-up fails.
    std::optional<int> nextId(QString* error = nullptr) const;
    // True when a main event (game 0) names the course in any round (1-6) and any course group (R, X, Y, Z).
    // A failed look-up counts as in use, so that Delete stays off.
    bool inUseByMainEvent(int id, QString* error = nullptr) const;

    // EV_NAME of every main event, newest date of play first.
    QStringList mainEventNames(QString* error = nullptr) const;

private:
    bool execAndCommit(const QString& sql, const QVariantList& values, QString* error);

    TDM& m_dm;
};

} // namespace pinvale
