/*
 * Turns the object list in the resources into database objects and installs them. readObjectList
 * parses the lines and follows include lines up to four levels deep. lineVariables turns each line
 * into one set of template values per combination. expand reads each source and expands it into
 * its statement. installObjects checks every requested name before running anything, then executes
 * the objects in list order, committing after each unless told not to.
 */
#include "core/database/ObjectInstaller.h"

#include "core/database/SqlResource.h"
#include "core/database/SqlTemplate.h"
#include "core/database/TDM.h"

#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace pinvale {
namespace {

// Removes a trailing ";" after the final END: each file holds exactly one statement.
QString statementText(QString text)
{
    // For example, "END;;\n" becomes "END": the whitespace is trimmed first, then every trailing
    // semicolon is removed.
    text = text.trimmed();
    while (text.endsWith(u';'))
        text.chop(1);
    return text;
}

// One line of an object list for one set of template values, before its source is expanded.
struct ListedObject
{
    QString kind;
    QString name;
    QString source;
    TemplateVars vars;
};

DatabaseObject expand(const ListedObject& listed)
{
    DatabaseObject object;
    object.kind = listed.kind;
    object.name = listed.name;
    object.source = listed.source;
    // A template fault is thrown again as a runtime_error that starts with the object's name and
    // source path, so the message tells which object failed.
    try {
        object.text = objectStatement(listed.source, listed.vars);
    } catch (const SqlTemplateError& e) {
        throw std::runtime_error(QStringLiteral("%1 (%2): %3").arg(object.name, listed.source, QString::fromStdString(e.what()))
                                     .toStdString());
    }
    return object;
}

// The template values of one list line: "k=0..8" repeats the object per value, "net=1" fixes a value. Several
// repeat variables give one object per combination.
std::vector<TemplateVars> lineVariables(const QStringList& assignments, const QString& line)
{
    // This accepts name=number or name=first..last, and negatives are allowed. For example,
    // "k=0..8" gives first 0 and last 8, and "net=1" gives 1 for both.
    static const QRegularExpression form(QStringLiteral(R"(^([A-Za-z_]\w*)=(-?\d+)(?:\.\.(-?\d+))?$)"));
    std::vector<TemplateVars> combinations{TemplateVars{}};
    for (const QString& assignment : assignments) {
        const auto m = form.match(assignment);
        if (!m.hasMatch())
            throw std::runtime_error("malformed line in an object list: " + line.toStdString());
        const int first = m.captured(2).toInt();
        // A range whose last value is below its first gives no values. That empties the
        // combinations, so the line gives no objects at all.
        const int last = m.capturedLength(3) ? m.captured(3).toInt() : first;
        std::vector<TemplateVars> expanded;
        // Each earlier combination is copied once per value. For example, "k=0..1 t=1..3" gives 2
        // sets, then 6.
        for (const TemplateVars& vars : combinations) {
            for (int v = first; v <= last; ++v) {
                TemplateVars more = vars;
                more.insert(m.captured(1), v);
                expanded.push_back(std::move(more));
            }
        }
        combinations = std::move(expanded);
    }
    return combinations;
}

void readObjectList(const QString& listPath, std::vector<ListedObject>& objects, int depth)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    // The top list is depth 0, so at most four nested levels of include are followed. An include
    // cycle stops here with an error instead of recursing without end.
    if (depth > 4)
        throw std::runtime_error("objects.list includes nest too deep");
    for (const QString& line : readResourceList(QStringLiteral(":/sql/") + listPath)) {
        const QStringList words = line.split(whitespace, Qt::SkipEmptyParts);
        // The included list's objects are added at this point, so they keep their place in
        // installation order.
        if (words.size() == 2 && words[0] == u"include") {
            readObjectList(words[1], objects, depth + 1);
            continue;
        }
        static const QStringList kinds{QStringLiteral("function"), QStringLiteral("procedure"),
                                       QStringLiteral("trigger")};
        if (words.size() < 3 || !kinds.contains(words[0]))
            throw std::runtime_error("malformed line in an object list: " + line.toStdString());
        // The words after the third are the template assignments. The name is expanded with each
        // set's values and upper-cased, so a repeated line gives differently named objects.
        for (const TemplateVars& vars : lineVariables(words.mid(3), line))
            objects.push_back({words[0], expandSqlTemplate(words[1], vars).toUpper(), words[2], vars});
    }
}

std::vector<ListedObject> listedObjects()
{
    std::vector<ListedObject> objects;
    readObjectList(QStringLiteral("objects.list"), objects, 0);
    return objects;
}

} // namespace

std::vector<DatabaseObject> databaseObjects()
{
    std::vector<DatabaseObject> objects;
    for (const ListedObject& listed : listedObjects())
        objects.push_back(expand(listed));
    return objects;
}

DatabaseObject databaseObject(const QString& name)
{
    // Only the object asked for is expanded: a fault in another template does not hide this one.
    for (const ListedObject& listed : listedObjects()) {
        // Names are compared without regard to case, because the listed names are upper-cased.
        if (listed.name.compare(name, Qt::CaseInsensitive) == 0)
            return expand(listed);
    }
    return {};
}

bool isDatabaseObject(const QString& name)
{
    const auto objects = listedObjects();
    return std::any_of(objects.begin(), objects.end(),
                       [&name](const ListedObject& o) { return o.name.compare(name, Qt::CaseInsensitive) == 0; });
}

bool installObjects(TDM& dm, const QStringList& names, QString* error,
                    const std::function<void(const DatabaseObject&)>& progress, bool commitEach)
{
    // The names are upper-cased to match the listed names, and the set drops duplicates.
    QSet<QString> wanted;
    for (const QString& name : names)
        wanted.insert(name.toUpper());
    const auto objects = databaseObjects();
    // Every name is checked before any statement runs, so one unknown name means nothing is
    // installed.
    for (const QString& name : std::as_const(wanted)) {
        const bool known = std::any_of(objects.begin(), objects.end(),
                                       [&](const DatabaseObject& o) { return o.name == name; });
        if (!known) {
            if (error)
                *error = QStringLiteral("Unknown database object %1").arg(name);
            return false;
        }
    }
    for (const auto& object : objects) {
        // The objects run in list order, not in the order of `names`; an empty set installs every
        // object.
        if (!wanted.isEmpty() && !wanted.contains(object.name))
            continue;
        if (progress)
            progress(object);
        QString why;
        // When commitEach is false, nothing is committed here. After a failure, the statements
        // already run are left to the caller to commit or roll back.
        if (!executeObjectStatement(dm, object.text, &why) || (commitEach && !dm.commitRetaining(&why))) {
            if (error)
                *error = QStringLiteral("%1 %2: %3").arg(object.kind, object.name, why);
            return false;
        }
    }
    return true;
}

QString objectStatement(const QString& source, const TemplateVars& vars)
{
    return statementText(expandSqlTemplate(readSqlResource(source), vars));
}

bool executeObjectStatement(TDM& dm, const QString& statement, QString* error)
{
    return dm.execText(statement, error);
}

bool objectExists(TDM& dm, const QString& kind, const QString& name)
{
    QString sql;
    // Any kind other than "procedure" or "trigger" is looked up as a function.
    if (kind == u"procedure")
        sql = QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?");
    else if (kind == u"trigger")
        sql = QStringLiteral("SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?");
    else
        sql = QStringLiteral("SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = ?");
    // The name is upper-cased to match the catalogue, which stores unquoted names in upper case. A
    // found row gives a valid QVariant.
    return dm.scalar(sql, {name.toUpper()}).isValid();
}

} // namespace pinvale
