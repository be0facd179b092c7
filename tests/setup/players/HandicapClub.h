#pragma once

// A club with a long handicap history and tournament fields on it, for the handicap recalculation's benchmark and
// its comparison test: members with 40 postings each on the club's list, three courses, and four-round fields of
// four-player teams (a Team Score Net round among them, two course groups, men and women, members with and without
// an index of their own, non-members, a player who changes group in round 3) with pairs and singles side games
// formed from the pairings and cards posted in every round (the last round only in part).

#include "core/database/Domain.h"
#include "core/database/TDM.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QStringList>

#include <array>

namespace pinvale::test::handicap_club {

inline constexpr int kPostingsPerMember = 40;
inline constexpr int kRounds = 4;
inline constexpr std::array<int, 18> kPar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
inline constexpr std::array<int, 18> kCap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};

// The index a member is registered with: plus handicaps to the mid thirties.
inline double memberIndex(int id)
{
    return (id * 37 % 380) / 10.0 - 2.0;
}

inline bool female(int id)
{
    return id % 5 == 0;
}

// How a field's handicaps are worked out.
struct FieldShape
{
    int players = 24;
    int allowanceMen = 1;   // 95 %
    int allowanceWomen = 2; // 90 %
    bool averageHandicap = false;
};

class Builder
{
public:
    Builder(TestDatabase& db, QString* error) : m_db(db), m_error(error) {}

    bool exec(const QString& sql, const QVariantList& values = {})
    {
        if (m_db.exec(sql, values))
            return true;
        if (m_error)
            *m_error = sql.left(160) + QStringLiteral(": ") + m_db.lastError();
        return false;
    }

    // `members` members, each with kPostingsPerMember postings on the club's list before `before`, and the courses.
    bool club(int members, const QDate& before)
    {
        const std::array<std::tuple<int, const char*, double, int>, 3> courses{
            std::tuple{1, "North", 72.4, 131}, {2, "South", 70.1, 124}, {3, "Forward", 68.9, 118}};
        for (const auto& [id, name, rating, slope] : courses) {
            QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"),
                             QStringLiteral("SLOPE")};
            QVariantList values{id, QString::fromLatin1(name), rating, slope};
            for (int h = 1; h <= 18; ++h) {
                cols << QStringLiteral("PAR%1").arg(h) << QStringLiteral("CAP%1").arg(h);
                // The forward course plays hole 4 as a par 4 and strokes its nines the other way round.
                values << (id == 3 && h == 4 ? 4 : kPar[h - 1]) << (id == 3 ? kCap[18 - h] : kCap[h - 1]);
            }
            if (!exec(QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)")
                          .arg(cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u',')),
                      values))
                return false;
        }
        if (!exec(QStringLiteral(
                      "EXECUTE BLOCK (MEMBERS INTEGER = ?, POSTINGS INTEGER = ?, LAST_DAY DATE = ?) AS "
                      "DECLARE ID INTEGER = 1; DECLARE K INTEGER; DECLARE ADJ INTEGER; DECLARE DEX DOUBLE PRECISION; "
                      "BEGIN "
                      "  WHILE (ID <= MEMBERS) DO BEGIN "
                      "    DEX = MOD(ID * 37, 380) / 10.0 - 2.0; "
                      "    INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) "
                      "    VALUES (:ID, 'Member ' || LPAD(:ID, 4, '0') || ', Pat', "
                      "            IIF(MOD(:ID, 5) = 0, 'F', 'M'), IIF(MOD(:ID, 5) = 0, 1, 0), :DEX, 0); "
                      "    K = 0; "
                      "    WHILE (K < POSTINGS) DO BEGIN "
                      "      ADJ = 72 + CAST(DEX AS INTEGER) + MOD(ID * 11 + K * 7, 9) - 3; "
                      "      INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, ADJ_SCORE, "
                      "                        CRS_SLOPE, CRS_NAME, CRS_RATING, DIFFERENTIAL, CAPDEX) "
                      "      VALUES (:ID, DATEADD(-(:K * 9 + MOD(:ID, 7)) DAY TO :LAST_DAY), 1, 1, -1, :ADJ + 1, :ADJ, "
                      "              124, 'South', 70.1, ROUND((:ADJ - 70.1) * 113 / 124, 1), :DEX); "
                      "      K = K + 1; "
                      "    END "
                      "    ID = ID + 1; "
                      "  END "
                      "END"),
                  {members, kPostingsPerMember, before.addDays(-1)}))
            return false;
        return m_db.dm().commitRetaining(m_error);
    }

    // A four-round tournament of `shape.players` members (and, in a field of 20 or more, two non-members) in
    // four-player teams on the club, its cards posted.
    bool field(const TournamentKey& at, const FieldShape& shape, int members)
    {
        const auto game = [&](int k, int ppt, std::array<int, 4> formats) {
            return exec(
                QStringLiteral(
                    "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, "
                    "PLYERS_PER_TM, NINER, MULT_COURSE, TMCAP_PCENT, TR_OR_RND, QUOTABASE, HDCP_TYP, HDCP_PCT, "
                    "HDCP_PCT_W, AVG_HDCP, LEAGUE, POST_SCORES, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, "
                    "X1_COURSE, X2_COURSE, X3_COURSE, X4_COURSE, R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) "
                    "VALUES (?, ?, ?, 'Club Championship', ?, 4, 1, ?, 0, ?, 90, 0, 36, 0, ?, ?, ?, -1, 1, "
                    "1, 2, 1, 2, 3, 3, 3, 3, ?, ?, ?, ?)"),
                {at.plyfld, at.plyfldno, k, QStringLiteral("Game %1").arg(k), ppt, k == 0 ? 2 : 0,
                 shape.allowanceMen, shape.allowanceWomen, shape.averageHandicap ? 1 : 0, formats[0], formats[1],
                 formats[2], formats[3]});
        };
        if (!game(0, 4, {4005, 4011, 4023, 4006}) || !game(1, 2, {2005, 2006, 2005, 2006})
            || !game(2, 1, {1001, 1000, 1001, 1000}))
            return false;
        const int nonMembers = shape.players >= 20 ? 2 : 0;
        for (int i = 0; i < shape.players; ++i) {
            const bool member = i < shape.players - nonMembers;
            const int id = member ? 1 + (i * 7 + at.plyfld.day()) % members : 90001 + i;
            // Every third member plays an index of his own, a non-member brings one.
            const QVariant index = !member ? QVariant(8.4 + i % 5) : i % 3 == 1 ? QVariant(memberIndex(id) + 1.3)
                                                                                : QVariant();
            if (!exec(QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, NULL, ?, 0, ?)"),
                      {at.plyfld, at.plyfldno, id,
                       member ? QStringLiteral("Member %1, Pat").arg(id, 4, 10, QChar(u'0'))
                              : QStringLiteral("Guest %1, Lee").arg(i),
                       i % 4 == 0 ? 1 : 9 + i % 4, 1 + i / 4, index, female(id) ? 1 : 0}))
                return false;
        }
        const QVariantList at2{at.plyfld, at.plyfldno};
        // Every third team plays the forward tees, and one player of the second team from round 3 on; one
        // entry has no index (a typed handicap).
        if (!exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                 "AND RNDNO = 1 AND NET = 1 AND PLYERID <> -99 AND MOD(T0_TM, 3) = 0"),
                  at2)
            || !exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                    "AND RNDNO = 3 AND NET = 1 AND T0_TM = 2 AND T0_CP = 10"),
                     at2)
            || !exec(QStringLiteral("UPDATE SCORES SET HDCP = 7, CAPDEX = NULL, DUMMY = 0 WHERE PLYFLD = ? "
                                    "AND PLYFLDNO = ? AND NET IN (0, 1) AND T0_TM = 1 AND T0_CP = 11"),
                     at2))
            return false;
        for (auto [k, ppt] : {std::pair{1, 2}, {2, 1}})
            if (!exec(QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, ?, ?, ?)"),
                      {at.plyfld, at.plyfldno, k, ppt, kRounds}))
                return false;
        for (int rnd = 1; rnd <= kRounds; ++rnd) {
            QStringList holes;
            for (int h = 1; h <= 18; ++h)
                holes << QStringLiteral("H_%1 = %2 + MOD(PLYERID * 7 + %3, 5) - 1").arg(h).arg(kPar[h - 1]).arg(h * 3 + rnd * 5);
            // The last round is under way: a quarter of its cards are still out.
            if (!exec(QStringLiteral("UPDATE SCORES SET %1, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                     "AND NET = 0 AND PLYERID <> -99 AND (? < 4 OR MOD(T0_TM, 4) <> 0)")
                          .arg(holes.join(u',')),
                      at2 + QVariantList{rnd, rnd}))
                return false;
        }
        return m_db.dm().commitRetaining(m_error);
    }

private:
    TestDatabase& m_db;
    QString* m_error;
};

// A current tournament whose save stores what an allowance change needs, as the editor's save does: the main
// event's allowances and "Hdcp off avg Sl/Rt". A failed save is recorded in `saveError`.
class AllowanceSavingTournament : public FakeCurrentTournament
{
public:
    explicit AllowanceSavingTournament(TDM& dm) : m_dm(dm) {}
    QString saveError;

    bool SaveTheEvent() override
    {
        const bool saved = m_dm.exec(QStringLiteral("UPDATE EVENT SET HDCP_PCT = ?, HDCP_PCT_W = ?, AVG_HDCP = ? "
                                                    "WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0"),
                                     QVariantList{state.menAllowance, state.womenAllowance, state.hdcpOffAvg ? 1 : 0,
                                                  state.plyfld, state.plyfldno},
                                     &saveError)
                           && m_dm.commitRetaining(&saveError);
        return FakeCurrentTournament::SaveTheEvent() && saved;
    }

private:
    TDM& m_dm;
};

} // namespace pinvale::test::handicap_club
