/*
 * Ties one RESULTS row, picked by the tournament key and a game code, to an edit buffer. The
 * buffer's table description lists the three key columns, the paying columns and one percentage
 * column per pay place, and gives each non-key box a range check. GamePayRow reads and writes the
 * row's boxes through that buffer, and saves only after a successful load and only when something
 * changed. RemovedEntries runs single statements on REMOVED, each bound with the tournament key's
 * values followed by the game code.
 */
#include "scoring/results/GamePayRow.h"

#include "core/database/TDM.h"
#include "scoring/results/CatalogueRepository.h"

#include <cstddef>

namespace pinvale::results {
namespace {

// Builds a box check that lets an empty value pass and refuses a number outside low..high, both
// ends included: range(0, 1) refuses 2 with "must lie between 0 and 1.". A value that toInt cannot
// read counts as 0, so it passes any range starting at 0.
std::function<std::optional<QString>(const QVariant&)> range(int low, int high)
{
    return [low, high](const QVariant& value) -> std::optional<QString> {
        if (value.isNull())
            return std::nullopt;
        const int number = value.toInt();
        if (number < low || number > high)
            return QStringLiteral("must lie between %1 and %2.").arg(low).arg(high);
        return std::nullopt;
    };
}

EditTable gameTable()
{
    EditTable table{"RESULTS",
                    {
                        {.column = "PLYFLD", .caption = "Tournament date", .type = EditType::Date, .key = true},
                        {.column = "PLYFLDNO", .caption = "Tournament number", .type = EditType::Integer, .key = true},
                        {.column = "TOURN_NO", .caption = "Game", .type = EditType::Integer, .key = true},
                        {.column = "PLACES", .caption = "Pay", .type = EditType::Integer,
                         .check = range(0, kPayPlaceCount)},
                        {.column = "PURSE", .caption = "Purse", .type = EditType::Integer, .check = range(0, kMaxPurse)},
                        {.column = "BASEPAY", .caption = "Base Pay", .type = EditType::Integer,
                         .check = range(0, kMaxBasePay)},
                        {.column = "CUSTOMPAY", .caption = "Select", .type = EditType::Integer, .check = range(0, 1)},
                    }};
    // One percentage column per pay place, 1 to kPayPlaceCount, checked as a double from 0 to 100;
    // an empty value passes.
    for (int k = 1; k <= kPayPlaceCount; ++k) {
        EditField field{.column = percentColumn(k),
                        .caption = QStringLiteral("Percent of place %1").arg(k),
                        .type = EditType::Number};
        field.check = [](const QVariant& value) -> std::optional<QString> {
            if (!value.isNull() && (value.toDouble() < 0 || value.toDouble() > 100))
                return QStringLiteral("must lie between 0 and 100.");
            return std::nullopt;
        };
        table.fields.push_back(std::move(field));
    }
    return table;
}

} // namespace

GamePayRow::GamePayRow(TDM& dm, TournamentKey key) : m_buffer(dm, gameTable()), m_key(std::move(key)) {}

bool GamePayRow::load(int code, QString* error)
{
    // The bound key is the tournament key's values with the game code appended, in the order of
    // the key columns PLYFLD, PLYFLDNO, TOURN_NO listed in gameTable.
    QVariantList key = m_key.bindValues();
    key << code;
    if (!m_buffer.load(key, error)) {
        // The code is cleared on failure, so loaded() turns false and save refuses instead of
        // going on with the previous game's code.
        m_code.reset();
        return false;
    }
    m_code = code;
    return true;
}

int GamePayRow::places() const
{
    // An empty box reads as 0 here, as in purse and basePay.
    return m_buffer.value("PLACES").toInt();
}

int GamePayRow::purse() const
{
    return m_buffer.value("PURSE").toInt();
}

int GamePayRow::basePay() const
{
    return m_buffer.value("BASEPAY").toInt();
}

bool GamePayRow::select() const
{
    // Only a stored 1 counts as selected; 0 or an empty box reads as false.
    return m_buffer.value("CUSTOMPAY").toInt() == 1;
}

double GamePayRow::percent(int place) const
{
    // A place outside 1..kPayPlaceCount reads as 0 rather than naming a column that does not
    // exist.
    if (place < 1 || place > kPayPlaceCount)
        return 0;
    return m_buffer.value(percentColumn(place)).toDouble();
}

Percentages GamePayRow::percentages() const
{
    Percentages percent{};
    for (int k = 1; k <= kPayPlaceCount; ++k)
        percent[static_cast<std::size_t>(k - 1)] = this->percent(k);
    return percent;
}

PayGame GamePayRow::payGame() const
{
    // Read from the buffer, so edits not yet saved already count in the payout.
    return {purse(), places(), basePay(), percentages()};
}

bool GamePayRow::setValue(const char* column, const QVariant& value)
{
    // The key columns are refused, so the buffer stays on the loaded row; any other name is left
    // to the buffer to accept or refuse.
    if (qstrcmp(column, "PLYFLD") == 0 || qstrcmp(column, "PLYFLDNO") == 0 || qstrcmp(column, "TOURN_NO") == 0)
        return false;
    return m_buffer.setValue(column, value);
}

void GamePayRow::setPercent(int place, double percent)
{
    // A place outside the range is dropped without notice.
    if (place >= 1 && place <= kPayPlaceCount)
        m_buffer.setValue(percentColumn(place), percent);
}

void GamePayRow::setPercentages(const Percentages& percent)
{
    for (int k = 1; k <= kPayPlaceCount; ++k)
        setPercent(k, percent[static_cast<std::size_t>(k - 1)]);
}

bool GamePayRow::save(QStringList* messages)
{
    // Without a loaded game the save fails with a single message.
    if (!m_code) {
        if (messages)
            *messages = {QStringLiteral("No game is chosen in the list.")};
        return false;
    }
    // An unchanged row counts as saved without touching the database.
    if (!m_buffer.isModified())
        return true;
    return m_buffer.save(messages);
}

bool RemovedEntries::add(int code, int teamNo, QString* error) const
{
    QVariantList values = m_key.bindValues();
    // Binds PLYFLD, PLYFLDNO, then the game code as TOURN_NO and the team number as PLYERID.
    values << code << teamNo;
    return m_dm.exec(QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) VALUES (?, ?, ?, ?)"),
                     values, error);
}

bool RemovedEntries::clear(const std::vector<int>& codes, QString* error) const
{
    // One DELETE per game. It stops at the first failure with its reason; an empty list returns
    // true.
    for (const int code : codes) {
        QVariantList values = m_key.bindValues();
        values << code;
        if (!m_dm.exec(QStringLiteral("DELETE FROM REMOVED WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                       values, error))
            return false;
    }
    return true;
}

std::optional<bool> RemovedEntries::any(const std::vector<int>& codes, QString* error) const
{
    // Stops at the first game that has a row (true) or at the first failed read (empty); an empty
    // list gives false. FIRST 1 reads at most one row per game.
    for (const int code : codes) {
        QVariantList values = m_key.bindValues();
        values << code;
        const auto rows = m_dm.rows(QStringLiteral("SELECT FIRST 1 TOURN_NO FROM REMOVED "
                                                   "WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                                    values, error);
        if (!rows)
            return std::nullopt;
        if (!rows->isEmpty())
            return true;
    }
    return false;
}

} // namespace pinvale::results
