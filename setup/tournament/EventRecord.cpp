/*
 * Maps EVENT column names onto EventRecord members so that a row can be read and written by name.
 * A table of name and accessor pairs, built once, serves every integer column. value and setValue
 * answer the key, TOURN_NO and the two names themselves and fall back to the table for the rest.
 * eventColumns lists the same names in a fixed order, which the repository's SELECT and INSERT
 * rely on to line columns up with values.
 */
#include "setup/tournament/EventRecord.h"

#include <functional>
#include <utility>
#include <vector>

namespace pinvale {

namespace {

using Slot = std::function<EventRecord::Value&(EventRecord&)>;

// Each entry pairs a column name with a lambda that returns a reference to the member, so one
// entry serves both reading and writing.
#define PINVALE_EVENT_SLOT(column, member) {QStringLiteral(column), [](EventRecord& r) -> EventRecord::Value& { return r.member; }}

// The integer columns after the key and the two names, in table order.
const std::vector<std::pair<QString, Slot>>& integerSlots()
{
    // The table is built on the first call and kept; its order is the order eventColumns reports
    // after the five leading columns.
    static const std::vector<std::pair<QString, Slot>> table = [] {
        std::vector<std::pair<QString, Slot>> list{
            PINVALE_EVENT_SLOT("NO_ROUNDS", noRounds),
            PINVALE_EVENT_SLOT("START_ROUND", startRound),
            PINVALE_EVENT_SLOT("PLYERS_PER_TM", plyersPerTm),
            PINVALE_EVENT_SLOT("FLIGHTS", flights),
            PINVALE_EVENT_SLOT("NINER", niner),
        };
        // r is captured by value so that each lambda keeps its own round, and r - 1 turns the
        // 1-based round into an array index.
        for (int r = 1; r <= kRoundCount; ++r)
            list.emplace_back(roundNineColumn(r), [r](EventRecord& e) -> EventRecord::Value& { return e.forB[r - 1]; });
        for (int r = 1; r <= kRoundCount; ++r)
            list.emplace_back(roundFormatColumn(r),
                              [r](EventRecord& e) -> EventRecord::Value& { return e.format[r - 1]; });
        list.push_back(PINVALE_EVENT_SLOT("MULT_COURSE", multCourse));
        // Entries are group-major: every round of group 1, then every round of group 2, and so on,
        // each stored at course[g - 1][r - 1].
        for (int g = 1; g <= 4; ++g)
            for (int r = 1; r <= kRoundCount; ++r)
                list.emplace_back(roundCourseColumn(g, r),
                                  [g, r](EventRecord& e) -> EventRecord::Value& { return e.course[g - 1][r - 1]; });
        const std::vector<std::pair<QString, Slot>> rest{
            PINVALE_EVENT_SLOT("HDCP_TYP", hdcpTyp),
            PINVALE_EVENT_SLOT("HDCP_PCT", hdcpPct),
            PINVALE_EVENT_SLOT("HDCP_PCT_W", hdcpPctW),
            PINVALE_EVENT_SLOT("TMCAP_PCENT", tmcapPcent),
            PINVALE_EVENT_SLOT("AVG_HDCP", avgHdcp),
            PINVALE_EVENT_SLOT("RAT_ADJ", ratAdj),
            PINVALE_EVENT_SLOT("CAPOFFLOW", capOffLow),
            PINVALE_EVENT_SLOT("QUOTABASE", quotaBase),
            PINVALE_EVENT_SLOT("SKINS", skins),
            PINVALE_EVENT_SLOT("NETSKINS", netSkins),
            PINVALE_EVENT_SLOT("TM_SKINS", tmSkins),
            PINVALE_EVENT_SLOT("JUNK", junk),
            PINVALE_EVENT_SLOT("TM_JUNK", tmJunk),
            PINVALE_EVENT_SLOT("IND_GRS", indGrs),
            PINVALE_EVENT_SLOT("IND_NET", indNet),
            PINVALE_EVENT_SLOT("SKIN_SPAN_TEE", skinSpanTee),
            PINVALE_EVENT_SLOT("SKINVALIDATE", skinValidate),
            PINVALE_EVENT_SLOT("PARBETTER", parBetter),
            PINVALE_EVENT_SLOT("TRUNKDOLL", trunkDoll),
            PINVALE_EVENT_SLOT("ROUNDDOLL", roundDoll),
            PINVALE_EVENT_SLOT("BLIND", blind),
            PINVALE_EVENT_SLOT("NOTE_WALKERS", noteWalkers),
            PINVALE_EVENT_SLOT("RND_ROBIN", rndRobin),
            PINVALE_EVENT_SLOT("TR_OR_RND", trOrRnd),
            PINVALE_EVENT_SLOT("POST_SCORES", postScores),
            PINVALE_EVENT_SLOT("RP_RESULTS", rpResults),
            PINVALE_EVENT_SLOT("FBNINES", fbNines),
            PINVALE_EVENT_SLOT("FLVSFLONLY", flvsflOnly),
            PINVALE_EVENT_SLOT("SPONSOR", sponsor),
            PINVALE_EVENT_SLOT("LEAGUE", league),
            PINVALE_EVENT_SLOT("LEAGRND", leagRnd),
            PINVALE_EVENT_SLOT("LEAGTEEBOX", leagTeeBox),
        };
        list.insert(list.end(), rest.begin(), rest.end());
        return list;
    }();
    return table;
}

#undef PINVALE_EVENT_SLOT

// A linear search by exact name. It returns nullptr for anything that is not an integer column,
// which value answers with an invalid QVariant and setValue with false.
const Slot* findSlot(const QString& column)
{
    for (const auto& [name, slot] : integerSlots())
        if (name == column)
            return &slot;
    return nullptr;
}

// A present name is stored as text even when empty, so that it reads back present.
QVariant textValue(const std::optional<QString>& text)
{
    // An absent name reads back as a null QVariant of type QString, which setValue turns back into
    // nullopt.
    if (!text)
        return QVariant(QMetaType(QMetaType::QString));
    // A present but null QString is stored as an empty literal, so the column is not written as
    // NULL.
    return QVariant(text->isNull() ? QStringLiteral("") : *text);
}

} // namespace

QVariant EventRecord::value(const QString& column) const
{
    // The key, TOURN_NO and the names are plain members and are answered before the table is
    // searched.
    if (column == QLatin1String("PLYFLD"))
        return key.plyfld;
    if (column == QLatin1String("PLYFLDNO"))
        return key.plyfldno;
    if (column == QLatin1String("TOURN_NO"))
        return tournNo;
    if (column == QLatin1String("EV_NAME"))
        return textValue(evName);
    if (column == QLatin1String("GM_NAME"))
        return textValue(gmName);
    const Slot* slot = findSlot(column);
    if (!slot)
        return {};
    // The slots take a non-const record, but the value is only read here.
    const Value& stored = (*slot)(const_cast<EventRecord&>(*this));
    // A NULL integer column gives a null QVariant typed Int, so its type is known even without a
    // value.
    return stored ? QVariant(*stored) : QVariant(QMetaType(QMetaType::Int));
}

bool EventRecord::setValue(const QString& column, const QVariant& v)
{
    // For text columns, a null QVariant clears the name to nullopt, and any other value is kept as
    // its string.
    const auto text = [&v]() -> std::optional<QString> {
        return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
    };
    // Key columns are converted with no null check, so a null QVariant gives an invalid date or 0.
    if (column == QLatin1String("PLYFLD"))
        key.plyfld = v.toDate();
    else if (column == QLatin1String("PLYFLDNO"))
        key.plyfldno = v.toInt();
    else if (column == QLatin1String("TOURN_NO"))
        tournNo = v.toInt();
    else if (column == QLatin1String("EV_NAME"))
        evName = text();
    else if (column == QLatin1String("GM_NAME"))
        gmName = text();
    else if (const Slot* slot = findSlot(column))
        (*slot)(*this) = v.isNull() ? std::nullopt : Value(v.toInt());
    else
        return false;
    return true;
}

const QStringList& eventColumns()
{
    // The five directly answered columns come first, then every table entry in order; load, insert
    // and eventValues all walk this list.
    static const QStringList columns = [] {
        QStringList list{QStringLiteral("PLYFLD"), QStringLiteral("PLYFLDNO"), QStringLiteral("TOURN_NO"),
                         QStringLiteral("EV_NAME"), QStringLiteral("GM_NAME")};
        for (const auto& slot : integerSlots())
            list << slot.first;
        return list;
    }();
    return columns;
}

} // namespace pinvale
