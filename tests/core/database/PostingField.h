#pragma once

// The field the posting benchmarks play: 144 members (or as many as asked, a multiple of four) in four-player teams
// over four rounds of a main event, and three secondary games (pairs, singles and the main-event foursomes again as
// quota) formed from the pairings.

#include "core/database/TDM.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QStringList>

#include <array>

namespace pinvale::test::posting_field {

inline const QDate kPf{2024, 7, 6};
inline constexpr int kPfn = 1;
inline constexpr int kPlayers = 144;
inline constexpr int kRounds = 4;
inline constexpr std::array<int, 18> kPar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
inline constexpr std::array<int, 18> kCap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};

// A card that varies by player, round and hole.
inline std::array<int, 18> postingCard(int id, int rnd, int salt = 0)
{
    std::array<int, 18> h{};
    for (int i = 0; i < 18; ++i)
        h[i] = kPar[i] + (id * 7 + i * 3 + rnd * 5 + salt) % 5 - 1;
    return h;
}

// Writes the course, the games of `rounds` rounds and the field of `players` members (a multiple of four) into the
// database and commits; false with the reason on failure.
inline bool buildPostingField(TestDatabase& db, QString* error, int players = kPlayers, int rounds = kRounds)
{
    const auto must = [&](const QString& sql, const QVariantList& values = {}) {
        if (db.exec(sql, values))
            return true;
        *error = sql.left(120) + QStringLiteral(": ") + db.lastError();
        return false;
    };
    QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"), QStringLiteral("SLOPE")};
    QVariantList values{1, QStringLiteral("Bench Links"), 71.4, 128};
    for (int h = 1; h <= 18; ++h) {
        cols << QStringLiteral("PAR%1").arg(h) << QStringLiteral("CAP%1").arg(h);
        values << kPar[h - 1] << kCap[h - 1];
    }
    if (!must(QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)")
                  .arg(cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u',')),
              values))
        return false;
    // Main event 4-player formats by round; pairs, singles and foursomes-as-quota secondary games.
    const auto game = [&](int k, int ppt, std::array<int, 4> formats) {
        return must(
            QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, "
                           "PLYERS_PER_TM, NINER, MULT_COURSE, TMCAP_PCENT, TR_OR_RND, QUOTABASE, HDCP_TYP, HDCP_PCT, "
                           "HDCP_PCT_W, AVG_HDCP, LEAGUE, POST_SCORES, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, "
                           "R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) "
                           "VALUES (?, ?, ?, 'Bench Open', ?, ?, 1, ?, 0, 1, 90, 0, 36, 0, 0, 0, 0, -1, 1, 1, 1, 1, 1, "
                           "?, ?, ?, ?)"),
            {kPf, kPfn, k, QStringLiteral("Game %1").arg(k), rounds, ppt, formats[0], formats[1], formats[2],
             formats[3]});
    };
    if (!game(0, 4, {4005, 4011, 4016, 4006}) || !game(1, 2, {2005, 2006, 2005, 2006})
        || !game(2, 1, {1001, 1000, 1001, 1000}) || !game(3, 4, {4508, 4508, 4508, 4508}))
        return false;
    for (int i = 0; i < players; ++i) {
        const int id = i + 1;
        if (!must(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) "
                                 "VALUES (?, ?, 'M', 0, ?, 0)"),
                  {id, QStringLiteral("Member %1").arg(id), 2.0 + (i * 37 % 300) / 10.0}))
            return false;
        const int slot = i % 4;
        if (!must(QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, NULL, NULL, 0, 0)"),
                  {kPf, kPfn, id, QStringLiteral("Member %1").arg(id), slot == 0 ? 1 : 9 + slot, 1 + i / 4}))
            return false;
    }
    for (auto [k, ppt] : {std::pair{1, 2}, {2, 1}, {3, 4}})
        if (!must(QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, ?, ?, ?)"), {kPf, kPfn, k, ppt, rounds}))
            return false;
    return db.dm().commitRetaining(error);
}

// Score entry's posting of a card: the holes written into the player's gross row of the round, then the scoring
// cascade run on it (the statements only; the caller commits as score entry does).
struct CardPost
{
    QString update;
    QVariantList values;
    QVariantList cascade; // POSTPROC's arguments
};

inline CardPost cardPost(int id, int rnd, const std::array<int, 18>& holes)
{
    QStringList sets;
    CardPost post;
    for (int h = 1; h <= 18; ++h) {
        sets << QStringLiteral("H_%1 = ?").arg(h);
        post.values << holes[static_cast<std::size_t>(h - 1)];
    }
    post.values << kPf << kPfn << id << rnd;
    post.update = QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                 "AND RNDNO = ? AND NET = 0")
                      .arg(sets.join(u','));
    post.cascade = {kPf, kPfn, id, rnd, holes[8]};
    return post;
}

// The post above on `dm`, committed; false with the reason.
inline bool postPostingCard(TDM& dm, int id, int rnd, const std::array<int, 18>& holes, QString* error = nullptr)
{
    const CardPost post = cardPost(id, rnd, holes);
    return dm.exec(post.update, post.values, error)
           && dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), post.cascade, error)
           && dm.commitRenewing(error);
}

// Posts every card of the field's `players` members in every round, round by round, as score entry posts them (the
// holes into the gross row, then POSTPROC), and commits once.
inline bool postEveryCard(TestDatabase& db, QString* error, int players = kPlayers)
{
    for (int rnd = 1; rnd <= kRounds; ++rnd)
        for (int id = 1; id <= players; ++id) {
            const CardPost post = cardPost(id, rnd, postingCard(id, rnd));
            if (!db.exec(post.update, post.values)
                || !db.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), post.cascade)) {
                *error = QStringLiteral("card %1 of round %2: %3").arg(id).arg(rnd).arg(db.lastError());
                return false;
            }
        }
    return db.dm().commitRetaining(error);
}

} // namespace pinvale::test::posting_field
