/*
 * Describes the editable roster row of SCORES as an edit table: five key columns that locate the
 * row, and the columns the operator may change, two of them with value checks. rosterRowKey builds
 * key values in the same order as the key columns, so the two must change together.
 */
#include "setup/players/RosterRowEdit.h"

namespace pinvale::players {

namespace {

// An empty or blank value passes and leaves the handicap unset; otherwise, e.g., 60 fails with
// must be a whole number from -9 to 54.
std::optional<QString> handicapProblem(const QVariant& value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    const int hdcp = value.toInt();
    if (hdcp < kLowestHandicap || hdcp > kHighestHandicap)
        return QStringLiteral("must be a whole number from %1 to %2").arg(kLowestHandicap).arg(kHighestHandicap);
    return std::nullopt;
}

std::optional<QString> flagProblem(const QVariant& value)
{
    // Only null, 0 and 1 pass; e.g. 2 gets must be 0 or 1.
    if (value.isNull() || value.toInt() == 0 || value.toInt() == 1)
        return std::nullopt;
    return QStringLiteral("must be 0 or 1");
}

} // namespace

const EditTable& rosterRowTable()
{
    // Built once on the first call and kept for the program's lifetime, so the returned reference
    // stays valid.
    static const EditTable table{"SCORES",
                                 {
                                     {.column = "PLYFLD", .caption = "Date", .type = EditType::Date, .key = true},
                                     {.column = "PLYFLDNO", .caption = "Number", .type = EditType::Integer, .key = true},
                                     {.column = "PLYERID", .caption = "Player", .type = EditType::Integer, .key = true},
                                     {.column = "RNDNO", .caption = "Round", .type = EditType::Integer, .key = true},
                                     {.column = "NET", .caption = "Row kind", .type = EditType::Integer, .key = true},
                                     {.column = "ZNAME", .caption = "Name", .maxLength = 32},
                                     {.column = "COURSE_GRP", .caption = "Course group", .type = EditType::Integer},
                                     {.column = "HDCP", .caption = "Hdcp", .type = EditType::Integer,
                                      .check = handicapProblem},
                                     {.column = "CAPDEX", .caption = "Index", .type = EditType::Number},
                                     {.column = "WALKER", .caption = "Walker", .type = EditType::Integer, .check = flagProblem},
                                     {.column = "FEMALE", .caption = "Female", .type = EditType::Integer, .check = flagProblem},
                                     {.column = "SK_R1", .caption = "Gross skins", .type = EditType::Integer},
                                     {.column = "SK_N1", .caption = "Net skins", .type = EditType::Integer},
                                     {.column = "SK_R3", .caption = "Individual gross", .type = EditType::Integer},
                                     {.column = "SK_R5", .caption = "Individual net", .type = EditType::Integer},
                                 }};
    return table;
}

QVariantList rosterRowKey(const TournamentKey& key, int plyerid, int round)
{
    // Follows the key columns PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET; NET is always 1 here, so
    // player 17 in round 2 gives the tournament's two values, then 17, 2, 1.
    return {key.plyfld, key.plyfldno, plyerid, round, 1};
}

} // namespace pinvale::players
