/*
 * Edits the calcutta owner and price of each entry of one game, stored on the captain's gross row
 * of the game's start round in SCORES. open reads one line per team, sorted by name, and remembers
 * the game and round that later writes target. setOwner and setPrice check the value, skip one
 * equal to the stored value, and pass the rest to write, which updates the row matched by team and
 * marks the sheet changed. commitChanges runs the commit callback only after such a write. Column
 * names come from fixed per-game tables, and isGame is checked before either table is indexed.
 */
#include "scoring/results/Calcutta.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/GameCode.h"

#include <QSqlRecord>

#include <array>

namespace pinvale::results {
namespace {

// Indexed by the game number; a game outside 0..8 yields an empty name instead of an index.
const std::array<const char*, kGameCount> kOwnerColumns{"T0_CALOWNER", "T1_CALOWNER", "T2_CALOWNER",
                                                        "T3_CALOWNER", "T4_CALOWNER", "T5_CALOWNER",
                                                        "T6_CALOWNER", "T7_CALOWNER", "T8_CALOWNER"};
const std::array<const char*, kGameCount> kPriceColumns{"T0_CALPRICE", "T1_CALPRICE", "T2_CALPRICE",
                                                        "T3_CALPRICE", "T4_CALPRICE", "T5_CALPRICE",
                                                        "T6_CALPRICE", "T7_CALPRICE", "T8_CALPRICE"};

QString quoted(const QString& name)
{
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

} // namespace

QString calcuttaOwnerColumn(int game)
{
    return isGame(game) ? QString::fromLatin1(kOwnerColumns[static_cast<std::size_t>(game)]) : QString();
}

QString calcuttaPriceColumn(int game)
{
    return isGame(game) ? QString::fromLatin1(kPriceColumns[static_cast<std::size_t>(game)]) : QString();
}

CalcuttaHeading calcuttaHeading(int code, const QString& gameName)
{
    if (!isGame(code))
        return {QStringLiteral("No Calcutta available for ") + quoted(gameName), false};
    return {QStringLiteral("Calcutta sheet for ") + quoted(gameName), true};
}

QString calcuttaNameHeader(int playersPerTeam)
{
    return playersPerTeam > 1 ? QStringLiteral(" Team Captain") : QStringLiteral(" Player Name");
}

// Only ASCII digits pass, so "-5", "1,000" or "2.5" are refused, while "  250 " gives 250. The
// check against the maximum happens on the 64-bit value, before it is narrowed to int; digits too
// long for that type fail toLongLong.
TypedPrice calcuttaPriceFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {true, std::nullopt};
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return {};
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok || value > kCalcuttaPriceMax)
        return {};
    return {true, static_cast<int>(value)};
}

CalcuttaSheet::CalcuttaSheet(TDM& dm, TournamentKey key, Commit commit)
    : m_dm(dm), m_key(std::move(key)), m_commit(std::move(commit))
{
    // The default commits with retaining on the sheet's own connection.
    if (!m_commit)
        m_commit = [this](QString* error) { return m_dm.commitRetaining(error); };
}

bool CalcuttaSheet::open(int game, int startRound, QString* error)
{
    // Every open starts from a closed, empty sheet, so a refused game or a failed read leaves
    // isOpen false.
    close();
    if (!isGame(game)) {
        if (error)
            *error = QStringLiteral("Game %1 carries no calcutta.").arg(game);
        return false;
    }
    // Only gross rows (NET = 0) of the start round whose position column is 1 and whose team
    // column is set are read, one line per team.
    const QString sql = QStringLiteral("SELECT ZNAME, %1, %2, %3 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND RNDNO = ? AND NET = 0 AND %4 = 1 AND %3 IS NOT NULL ORDER BY ZNAME")
                            .arg(calcuttaOwnerColumn(game), calcuttaPriceColumn(game), teamColumn(game),
                                 positionColumn(game));
    QVariantList values = m_key.bindValues();
    values << startRound;
    const auto rows = m_dm.rows(sql, values, error);
    if (!rows)
        return false;
    for (const QSqlRecord& r : *rows) {
        CalcuttaLine line;
        line.name = r.value(0).toString();
        line.owner = r.value(1).toString();
        // A NULL price stays empty on the line and counts as 0 in total.
        if (!r.value(2).isNull())
            line.price = r.value(2).toInt();
        line.team = r.value(3).toInt();
        m_lines.push_back(std::move(line));
    }
    m_game = game;
    m_startRound = startRound;
    return true;
}

qint64 CalcuttaSheet::total() const
{
    qint64 sum = 0;
    for (const CalcuttaLine& line : m_lines)
        sum += line.price.value_or(0);
    return sum;
}

bool CalcuttaSheet::setOwner(int line, const QString& owner, QString* error)
{
    // No open game or a line out of range returns false without setting an error.
    if (!m_game || line < 0 || line >= static_cast<int>(m_lines.size()))
        return false;
    const CalcuttaLine& current = m_lines[static_cast<std::size_t>(line)];
    if (owner.size() > kCalcuttaOwnerLength) {
        if (error)
            *error = QStringLiteral("The owner of %1 may have at most %2 characters; it is kept as \"%3\".")
                         .arg(current.name.trimmed())
                         .arg(kCalcuttaOwnerLength)
                         .arg(current.owner);
        return false;
    }
    // An unchanged value succeeds without a write, so the sheet is not marked changed.
    if (owner == current.owner)
        return true;
    return write(line, owner, current.price, error);
}

bool CalcuttaSheet::setPrice(int line, const QString& text, QString* error)
{
    if (!m_game || line < 0 || line >= static_cast<int>(m_lines.size()))
        return false;
    const CalcuttaLine& current = m_lines[static_cast<std::size_t>(line)];
    const TypedPrice typed = calcuttaPriceFromText(text);
    if (!typed.accepted) {
        if (error)
            *error = QStringLiteral("The price of %1 must be a whole number from 0 to 9,000,000; \"%2\" is refused "
                                    "and the price stays %3.")
                         .arg(current.name.trimmed(), text,
                              current.price ? QString::number(*current.price) : QStringLiteral("empty"));
        return false;
    }
    // Empty text over an empty price, or "250" over a stored 250, compares equal here, and nothing
    // is written.
    if (typed.price == current.price)
        return true;
    return write(line, current.owner, typed.price, error);
}

bool CalcuttaSheet::write(int line, const QString& owner, std::optional<int> price, QString* error)
{
    const WriteWaitShown waiting(m_dm);
    CalcuttaLine& current = m_lines[static_cast<std::size_t>(line)];
    const int game = *m_game;
    const QString sql = QStringLiteral("UPDATE SCORES SET %1 = ?, %2 = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND RNDNO = ? AND NET = 0 AND %3 = ? AND %4 = 1")
                            .arg(calcuttaOwnerColumn(game), calcuttaPriceColumn(game), teamColumn(game),
                                 positionColumn(game));
    // An empty owner or a missing price is bound as a typed NULL, so clearing a field stores NULL
    // rather than an empty text or 0.
    QVariantList values{owner.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(owner),
                        price ? QVariant(*price) : QVariant(QMetaType(QMetaType::Int))};
    // The bound values follow the placeholders in order: owner, price, the key's values, round,
    // team.
    values << m_key.bindValues() << m_startRound << current.team;
    QString failure;
    if (!m_dm.exec(sql, values, &failure)) {
        if (error)
            *error = QStringLiteral("The calcutta line of %1 could not be saved: %2").arg(current.name.trimmed(),
                                                                                        failure);
        return false;
    }
    // The line changes only after the update succeeds, so a failed write leaves it showing the
    // stored value.
    current.owner = owner;
    current.price = price;
    m_changed = true;
    return true;
}

bool CalcuttaSheet::commitChanges(QString* error)
{
    const WriteWaitShown waiting(m_dm);
    if (!m_changed)
        return true;
    QString failure;
    if (!m_commit(&failure)) {
        if (error)
            *error = QStringLiteral("The calcutta edits could not be committed: ") + failure;
        return false;
    }
    // The flag clears only after a successful commit, so a failed commit can be tried again.
    m_changed = false;
    return true;
}

CalcuttaOpening openCalcutta(TDM& dm, const TournamentKey& key, int code)
{
    CalcuttaOpening opening;
    opening.sheet = std::make_unique<CalcuttaSheet>(dm, key);
    QString error;
    // kNoGameShown skips the catalogue read; a failed gameRow likewise leaves no game, and the
    // heading then names an empty game.
    const auto game = code == kNoGameShown ? std::optional<GameRow>{} : CatalogueRepository(dm, key).gameRow(code, &error);
    opening.heading = calcuttaHeading(code, game ? game->name : QString());
    // The sheet opens only when the code is a calcutta game and its catalogue row was found;
    // otherwise it stays closed.
    opening.shown = opening.heading.available && game;
    if (opening.shown) {
        opening.nameHeader = calcuttaNameHeader(game->ppt);
        if (!opening.sheet->open(code, game->stRnd, &error)) {
            opening.error = QStringLiteral("The calcutta sheet could not be read: ") + error;
            opening.shown = false;
        }
    }
    return opening;
}

} // namespace pinvale::results
