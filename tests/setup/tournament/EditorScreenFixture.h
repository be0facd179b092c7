#pragma once

#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

#include <QComboBox>
#include <QDate>

namespace pinvale::test {

// Rows a tournament editor screen test starts from: courses (by id and name) and a stored one-round main event.
inline void storeCourseRow(TestDatabase& db, int id, const QString& name)
{
    run(db,
        QStringLiteral("INSERT INTO COURSE (ID, NAME, SLOPE, PAR1, PAR2, PAR3, PAR4, PAR5, PAR6, PAR7, PAR8, PAR9, "
                       "PAR10, PAR11, PAR12, PAR13, PAR14, PAR15, PAR16, PAR17, PAR18) VALUES (?, ?, 113, 4, 4, 3, "
                       "5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4)"),
        {id, name});
}

inline const QDate kSpringDate{2026, 5, 9};

inline void storeSpringOpen(TestDatabase& db, int courseId)
{
    run(db,
        QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, PLYERS_PER_TM, NO_ROUNDS, "
                       "START_ROUND, FLIGHTS, R1_FORMAT, R1_COURSE, MULT_COURSE, LEAGUE, LEAGRND, HDCP_TYP, HDCP_PCT, "
                       "HDCP_PCT_W, TMCAP_PCENT, POST_SCORES, QUOTABASE, BLIND, RND_ROBIN) "
                       "VALUES (?, 0, 0, ?, ?, 1, 1, 1, 1, 1000, ?, 1, -1, 0, 0, 0, 0, 100, 1, 0, 0, 0)"),
        {kSpringDate, QStringLiteral("Spring Open"), QStringLiteral("Spring Open Main"), courseId});
}

// Chooses an item of a drop-down list as a user does: the list's activated signal carries the choice.
inline void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline int indexOfText(const QComboBox* combo, const QString& text)
{
    return combo->findText(text, Qt::MatchContains);
}

} // namespace pinvale::test
