#pragma once

#include <QHash>
#include <QString>

namespace pinvale {

// Expands the small template language in which repetitive PSQL is written once:
//
//   {{k}}, {{h+1}}, {{k*10}}, {{b*9+1}}    whole-number arithmetic (+, -, *) of variables and numbers
//   {{b ? IN : OUT}}, {{k==0 ? "" : ", "}}  a text chosen by a condition (quoted where it is empty or holds ':')
//   {{for h in 1..18}} ... {{end}}           the body once per value, variables may bound the range ({{for h in 1..n}})
//   {{for h in 1..9 join " + "}}H_{{h}}{{end}}   the same, with a separator between the copies
//   {{if k==0}} ... {{else}} ... {{end}}      conditions compare two expressions (==, !=, <, <=, >, >=), or take
//                                             one expression alone as true when it is not 0 ({{if b}})
//
// A line holding nothing but a {{for}}, {{if}}, {{else}} or {{end}} tag (optionally behind "--") disappears with
// its line break, so block templates stay readable. Throws SqlTemplateError on malformed text; its message begins
// with the template's line ("line 12: unknown template variable \"x\"").
using TemplateVars = QHash<QString, int>;

class SqlTemplateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QString expandSqlTemplate(const QString& text, const TemplateVars& vars = {});

} // namespace pinvale
