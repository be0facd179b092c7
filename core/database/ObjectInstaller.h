#pragma once

#include "core/database/SqlTemplate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pinvale {

class TDM;

// One stored function, procedure or trigger the program installs, with its expanded source text.
struct DatabaseObject
{
    QString kind; // "function", "procedure" or "trigger"
    QString name;
    QString source; // resource path relative to core/database
    QString text;   // the CREATE OR ALTER statement, templates expanded
};

// Every object of objects.list, in installation order, with template lines expanded to one object per value.
std::vector<DatabaseObject> databaseObjects();

// The object of that name, or a DatabaseObject with an empty name.
DatabaseObject databaseObject(const QString& name);

// Installs the named objects (all of them when `names` is empty) in installation order, committing after each
// unless `commitEach` is false (then the caller commits or rolls back the whole set). Stops at the first failure;
// the error names the object. `progress` is told each object before it is installed.
bool installObjects(TDM& dm, const QStringList& names = {}, QString* error = nullptr,
                    const std::function<void(const DatabaseObject&)>& progress = {}, bool commitEach = true);

// True when objects.list holds an object of that name.
bool isDatabaseObject(const QString& name);

// The statement of one source (relative to core/database) with its template values expanded.
QString objectStatement(const QString& source, const TemplateVars& vars = {});

// Executes one object statement. It runs unprepared: preparing would turn the PSQL's ":variable" references into
// bind placeholders.
bool executeObjectStatement(TDM& dm, const QString& statement, QString* error = nullptr);

// True when the catalogue holds a procedure, trigger or function of that name.
bool objectExists(TDM& dm, const QString& kind, const QString& name);

} // namespace pinvale
