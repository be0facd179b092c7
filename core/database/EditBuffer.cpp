/*
 * Holds one row of a declared table for editing: m_values carries what the user entered and
 * m_stored what was last read or written, both indexed in field declaration order. load or
 * startNew must run before save. save checks the entries through problems; write then inserts a
 * new row, or updates only the changed columns, under a savepoint, commits retaining and rereads
 * the row. When an update meets a row changed elsewhere, that row is held in m_elsewhere until
 * loadStoredRow or keepTyping settles it. Entries are converted and compared by field type through
 * typed and sameValue.
 */
#include "core/database/EditBuffer.h"

#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"

#include <QDate>
#include <QSqlRecord>

namespace pinvale {
namespace {

// write sets this savepoint and rolls back to it on every failure after it.
const QString kEditBufferSavepoint = QStringLiteral("EDIT_BUFFER");

bool isEmptyValue(const QVariant& value)
{
    // Only strings are trimmed: "  " counts as empty, while 0 or a false value does not.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// The value as the column takes it, or the problem that stops it.
QVariant typed(const EditField& field, const QVariant& value, std::optional<QString>& problem)
{
    // An empty entry becomes NULL, except that non-null blank text stays as entered for a Text
    // field. On a failed conversion the problem is set, and the returned value is only a
    // placeholder that callers ignore.
    if (isEmptyValue(value))
        return field.type == EditType::Text && !value.isNull() ? value : QVariant();
    bool ok = true;
    switch (field.type) {
    case EditType::Text:
        return value.toString();
    case EditType::Integer: {
        // Strings are trimmed first, so " 12 " gives 12 and "12a" gives a problem; other types use
        // QVariant's own conversion.
        const int number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt(&ok)
                                                                 : value.toInt(&ok);
        if (!ok)
            problem = QStringLiteral("not a whole number.");
        return number;
    }
    case EditType::Number: {
        const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                    : value.toDouble(&ok);
        if (!ok)
            problem = QStringLiteral("not a number.");
        return number;
    }
    case EditType::Date: {
        // A string must be an ISO year-month-day date; any other form is not a valid date.
        const QDate day = value.typeId() == QMetaType::QString
                              ? QDate::fromString(value.toString().trimmed(), Qt::ISODate)
                              : value.toDate();
        if (!day.isValid())
            problem = QStringLiteral("not a date.");
        return day;
    }
    }
    // Reached only for a type outside the four cases; the value passes through unchanged.
    return value;
}

// Whether two values of the field mean the same (a line edit's "12" and the stored 12 do; empty and NULL do).
bool sameValue(const EditField& field, const QVariant& a, const QVariant& b)
{
    // An entry that is empty on one side only counts as a change; NULL and blank text count as
    // equal.
    if (isEmptyValue(a) || isEmptyValue(b))
        return isEmptyValue(a) && isEmptyValue(b);
    std::optional<QString> problemA, problemB;
    const QVariant typedA = typed(field, a, problemA);
    const QVariant typedB = typed(field, b, problemB);
    // A value that cannot be converted never equals anything, so it always counts as changed.
    if (problemA || problemB)
        return false;
    switch (field.type) {
    case EditType::Text:
        return typedA.toString() == typedB.toString();
    case EditType::Integer:
        return typedA.toInt() == typedB.toInt();
    case EditType::Number:
        return typedA.toDouble() == typedB.toDouble();
    case EditType::Date:
        return typedA.toDate() == typedB.toDate();
    }
    return false;
}

} // namespace

EditBuffer::EditBuffer(TDM& dm, EditTable table) : m_dm(dm), m_table(std::move(table))
{
    // Names reach the SQL text; the declaration is code, but a name that is not a plain one is refused all the same.
    if (!m_table.table || !isPlainSqlName(QString::fromLatin1(m_table.table)))
        m_declarationProblem = QStringLiteral("The edited table has no plain name.");
    for (const EditField& field : m_table.fields)
        if (!field.column || !isPlainSqlName(QString::fromLatin1(field.column)))
            m_declarationProblem = QStringLiteral("The field %1 has no plain column name.").arg(field.caption);
    // Both lists start with one null entry per field, so indexes match the declaration even before
    // a load.
    m_values = m_stored = QVariantList(static_cast<qsizetype>(m_table.fields.size()));
}

// A linear search that compares the C strings by content; -1 for an unknown column, which value
// and storedValue turn into a null variant and setValue into false.
int EditBuffer::indexOf(const char* column) const
{
    for (std::size_t i = 0; i < m_table.fields.size(); ++i)
        if (qstrcmp(m_table.fields[i].column, column) == 0)
            return static_cast<int>(i);
    return -1;
}

// `from` must have one entry per field; the key entries come out in declaration order, matching
// keyCondition's placeholders.
QVariantList EditBuffer::keyValues(const QVariantList& from) const
{
    QVariantList key;
    for (std::size_t i = 0; i < m_table.fields.size(); ++i)
        if (m_table.fields[i].key)
            key << from.at(static_cast<qsizetype>(i));
    return key;
}

// Example: key fields PLYFLD and PLYFLDNO give "PLYFLD = ? AND PLYFLDNO = ?".
QString EditBuffer::keyCondition() const
{
    QStringList parts;
    for (const EditField& field : m_table.fields)
        if (field.key)
            parts << QStringLiteral("%1 = ?").arg(QLatin1String(field.column));
    return parts.join(QStringLiteral(" AND "));
}

bool EditBuffer::load(const QVariantList& key, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!m_declarationProblem.isEmpty())
        return fail(m_declarationProblem);
    // The key must have exactly as many values as there are key fields; a table declared with no
    // key field is always refused here, because its key is empty.
    if (key.size() != keyValues(m_values).size() || key.isEmpty())
        return fail(QStringLiteral("The key of %1 has %2 values.")
                        .arg(QLatin1String(m_table.table))
                        .arg(keyValues(m_values).size()));
    const std::optional<QVariantList> values = readRow(key, error);
    if (!values)
        return false;
    // The row read becomes both the entries and the baseline, and any pending row changed
    // elsewhere is dropped.
    m_values = m_stored = *values;
    m_elsewhere.reset();
    m_new = false;
    m_loaded = true;
    return true;
}

std::optional<QVariantList> EditBuffer::readRow(const QVariantList& key, QString* error) const
{
    QStringList columns;
    for (const EditField& field : m_table.fields)
        columns << QLatin1String(field.column);
    // The select list follows the declaration, so the row's values come back in field order; only
    // the first matching row is taken.
    const auto found = m_dm.rows(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3")
                                     .arg(columns.join(QStringLiteral(", ")), QLatin1String(m_table.table),
                                          keyCondition()),
                                 key, error);
    if (!found)
        return std::nullopt;
    // A missing row and a failed query both return nullopt; only the error text tells them apart.
    if (found->isEmpty()) {
        if (error)
            *error = QStringLiteral("The row is not stored.");
        return std::nullopt;
    }
    QVariantList values;
    for (int i = 0; i < found->first().count(); ++i)
        values << found->first().value(i);
    return values;
}

void EditBuffer::startNew(const QVariantList& key)
{
    m_elsewhere.reset();
    m_values = m_stored = QVariantList(static_cast<qsizetype>(m_table.fields.size()));
    qsizetype next = 0;
    // Key values fill the key fields in order; extra values are ignored, and key fields left
    // without a value stay null, which problems then reports as required.
    for (std::size_t i = 0; i < m_table.fields.size() && next < key.size(); ++i)
        if (m_table.fields[i].key)
            m_values[static_cast<qsizetype>(i)] = key.at(next++);
    m_new = true;
    m_loaded = true;
}

QVariant EditBuffer::value(const char* column) const
{
    const int at = indexOf(column);
    return at < 0 ? QVariant() : m_values.at(at);
}

bool EditBuffer::setValue(const char* column, const QVariant& value)
{
    const int at = indexOf(column);
    if (at < 0)
        return false;
    // The value is kept as given; conversion and checks wait for problems and write.
    m_values[at] = value;
    return true;
}

QVariant EditBuffer::storedValue(const char* column) const
{
    const int at = indexOf(column);
    return at < 0 ? QVariant() : m_stored.at(at);
}

QStringList EditBuffer::problems() const
{
    QStringList messages;
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        const EditField& field = m_table.fields[i];
        const QVariant& entered = m_values.at(static_cast<qsizetype>(i));
        std::optional<QString> problem;
        // Each field gets at most one message: a required value when empty, otherwise conversion,
        // then length (Text only), then the field's own check, which receives the converted value.
        if (isEmptyValue(entered)) {
            if (field.key || field.required)
                problem = QStringLiteral("a value is required.");
        } else {
            const QVariant value = typed(field, entered, problem);
            if (!problem && field.maxLength > 0 && field.type == EditType::Text
                && value.toString().size() > field.maxLength)
                problem = QStringLiteral("at most %1 characters.").arg(field.maxLength);
            if (!problem && field.check)
                problem = field.check(value);
        }
        if (problem)
            messages << field.caption + QStringLiteral(": ") + *problem;
    }
    return messages;
}

bool EditBuffer::save(QStringList* messages)
{
    QStringList refused;
    // The declaration is checked first, then whether a row is loaded, then the entries; write runs
    // only when nothing was refused, and `messages` is left empty on success.
    if (!m_declarationProblem.isEmpty())
        refused << m_declarationProblem;
    else if (!m_loaded)
        refused << QStringLiteral("No row is loaded.");
    else
        refused = problems();
    QString error;
    if (refused.isEmpty() && !write(&error))
        refused << error;
    if (messages)
        *messages = refused;
    return refused.isEmpty();
}

bool EditBuffer::write(QString* error)
{
    QStringList columns;
    QVariantList values;
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        // Problems were checked by save before this point, so conversion messages are not needed
        // here.
        std::optional<QString> unused;
        columns << QLatin1String(m_table.fields[i].column);
        values << typed(m_table.fields[i], m_values.at(static_cast<qsizetype>(i)), unused);
    }
    const QString table = QLatin1String(m_table.table);

    // The write runs under a savepoint: a refusal at any step leaves the stored row and other pending work alone.
    if (!m_dm.exec(QStringLiteral("SAVEPOINT %1").arg(kEditBufferSavepoint), {}, error))
        return false;
    // Rolling back to the savepoint undoes only this save's statements; the rollback's own result
    // is not checked.
    const auto undo = [this](const QString& text, QString* out) {
        m_dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(kEditBufferSavepoint));
        if (out)
            *out = text;
        return false;
    };
    QString why;
    if (m_new) {
        // A new row first checks that no stored row has its key, so a duplicate gets a readable
        // message.
        const QVariant existing = m_dm.scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, keyCondition()), keyValues(values), &why);
        if (!existing.isValid())
            return undo(why, error);
        if (existing.toInt() > 0)
            return undo(QStringLiteral("A row with this key is stored already."), error);
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        if (!m_dm.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values, &why))
            return undo(why, error);
    } else if (!update(values, &why)) {
        return undo(why, error);
    }
    if (!m_dm.commitRetaining(&why))
        return undo(why, error);
    // What is stored now is what the next save compares with: a trigger of this save may have changed a column.
    m_values = m_stored = readRow(keyValues(values), nullptr).value_or(values);
    m_new = false;
    m_elsewhere.reset();
    return true;
}

bool EditBuffer::typedChanged(int index) const
{
    // Compares an entry with its baseline by meaning, so "12" typed over a stored 12 is no change.
    return !sameValue(m_table.fields[static_cast<std::size_t>(index)], m_values.at(index), m_stored.at(index));
}

bool EditBuffer::update(const QVariantList& values, QString* error)
{
    // Only changed columns are written; each carries its value as read, and Text fields write
    // empty as NULL.
    std::vector<ColumnWrite> columns;
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        if (!typedChanged(static_cast<int>(i)))
            continue;
        const EditField& field = m_table.fields[i];
        columns.push_back({.column = QLatin1String(field.column),
                           .read = m_stored.at(at),
                           .value = values.at(at),
                           .emptyIsNull = field.type == EditType::Text});
    }
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (columns.empty())
        return true;
    // A key shared by several rows changes nothing (the compared values may single one out).
    const QVariant sharing = m_dm.scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(m_table.table), keyCondition()),
        keyValues(m_stored), error);
    if (!sharing.isValid())
        return false;
    if (sharing.toInt() > 1)
        return fail(QStringLiteral("More than one row has this key; none was changed."));
    const ChangedColumnsSave save{
        .table = QLatin1String(m_table.table),
        .keyCondition = keyCondition(),
        .keyValues = keyValues(m_stored),
        .columns = columns,
        .goneMessage = QStringLiteral("The row is no longer stored."),
        .reloadOnConflict = [this](QString* why) -> std::optional<QString> {
            // Reads the row as it is now into m_elsewhere and names the fields that differ from
            // the baseline; when that read fails, m_elsewhere stays empty and no message is
            // returned.
            m_elsewhere = readRow(keyValues(m_stored), why);
            if (!m_elsewhere)
                return std::nullopt;
            QStringList what;
            for (std::size_t i = 0; i < m_table.fields.size(); ++i)
                if (!sameValue(m_table.fields[i], m_elsewhere->at(static_cast<qsizetype>(i)),
                               m_stored.at(static_cast<qsizetype>(i))))
                    what << m_table.fields[i].caption;
            return changedElsewhereMessage(m_table.noun, what);
        }};
    return saveChangedColumns(m_dm, save, error);
}

void EditBuffer::loadStoredRow()
{
    if (!m_elsewhere)
        return;
    // Drops the user's entries and takes the row changed elsewhere as both entries and baseline.
    m_values = m_stored = *m_elsewhere;
    m_elsewhere.reset();
}

void EditBuffer::keepTyping()
{
    if (!m_elsewhere)
        return;
    // Fields the user changed keep their entries, and the others take the new stored values;
    // example: the user edited one field and another machine edited a second, so the first keeps
    // the user's value and the second takes the new one. The next save then writes the user's
    // changes against the new baseline.
    for (qsizetype i = 0; i < m_values.size(); ++i)
        if (!typedChanged(static_cast<int>(i)))
            m_values[i] = m_elsewhere->at(i);
    m_stored = *m_elsewhere;
    m_elsewhere.reset();
}

} // namespace pinvale
