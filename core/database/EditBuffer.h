#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

// The edit buffer of a form: one row of a table, loaded by its key, edited as plain values, checked with messages
// naming the field, and saved with bound values (insert or update) and commit-retaining. A refused save changes
// nothing: the buffer keeps what the user typed and the stored row stays as it was.
//
// Other machines may share the database: an update writes only the columns changed since the load, and only where
// the row still holds what was read. When another computer changed one of them meanwhile, the save is refused with
// a message saying so (changedElsewhere()); the buffer keeps the typing and has read the stored row, and the user
// decides: loadStoredRow() shows what is stored, keepTyping() lets the next save write the typing over it.
//
// A form declares its table once, from fixed names (never from text it was given):
//
//     static const EditTable kMember{"PLAYERS", {
//         {.column = "ID", .caption = "Player number", .type = EditType::Integer, .key = true},
//         {.column = "PNAME", .caption = "Name", .required = true, .maxLength = 32},
//         {.column = "HDCP", .caption = "Handicap", .type = EditType::Number, .check = handicapProblem},
//     }};
//
//     EditBuffer buffer(dm, kMember);
//     if (!buffer.load({id}, &error))             // or buffer.startNew({id}) for a new row
//         return showError(this, error);
//     NameEdit->setText(buffer.value("PNAME").toString());
//     ...
//     buffer.setValue("PNAME", NameEdit->text());  // in the change handlers, or all at once before saving
//     QStringList problems;
//     if (!buffer.save(&problems))
//         showError(this, problems.join(u'\n'));    // the fields still show the typing
namespace pinvale {

class TDM;

enum class EditType { Text, Integer, Number, Date };

struct EditField
{
    const char* column = nullptr; // a plain column name of the table
    QString caption = {};         // the field's name in messages
    EditType type = EditType::Text;
    bool key = false;             // part of the key that finds the row (a key value is always required)
    bool required = false;
    int maxLength = 0;            // text: at most this many characters; 0 for no limit
    // A further rule: the problem (without the field's name), or nothing when the value passes.
    std::function<std::optional<QString>(const QVariant&)> check = {};
};

struct EditTable
{
    const char* table = nullptr;
    std::vector<EditField> fields = {};
    QString noun = QStringLiteral("row"); // what the row is to the user ("member", "course"), in messages
};

class EditBuffer
{
public:
    EditBuffer(TDM& dm, EditTable table);

    // Reads the row of `key` (the key fields' values in declaration order). False with a message when there is
    // none or the read fails; the buffer is then unchanged.
    bool load(const QVariantList& key, QString* error = nullptr);
    // A new row with the given key and every other field empty; save() inserts it.
    void startNew(const QVariantList& key);

    QVariant value(const char* column) const;
    // False (and nothing changes) for a column the table does not declare.
    bool setValue(const char* column, const QVariant& value);
    // The values as last loaded or saved.
    QVariant storedValue(const char* column) const;
    bool isNew() const { return m_new; }
    bool isModified() const { return m_values != m_stored; }
    // Puts the stored values back into the buffer.
    void revert() { m_values = m_stored; }

    // The problems of the buffer's values, one message per field naming it; empty when every value passes.
    QStringList problems() const;
    // Checks, then writes the row with bound values and commits it. False with the messages (the problems, or the
    // database's text) when refused; nothing is then written and the typing stays in the buffer.
    bool save(QStringList* messages = nullptr);

    // After a save refused because another computer changed the row since it was read: the stored row's values.
    bool changedElsewhere() const { return m_elsewhere.has_value(); }
    // Shows the stored row: the typing is dropped.
    void loadStoredRow();
    // Keeps the typing over the stored row: the fields not typed take the stored values, and the next save writes
    // the typed ones over the other computer's.
    void keepTyping();

private:
    int indexOf(const char* column) const;
    QVariantList keyValues(const QVariantList& from) const;
    QString keyCondition() const;
    bool write(QString* error);
    bool update(const QVariantList& values, QString* error);
    std::optional<QVariantList> readRow(const QVariantList& key, QString* error) const;
    bool typedChanged(int index) const;

    TDM& m_dm;
    EditTable m_table;
    QString m_declarationProblem;
    bool m_new = false;
    bool m_loaded = false;
    QVariantList m_values;
    QVariantList m_stored;
    std::optional<QVariantList> m_elsewhere;
};

} // namespace pinvale
