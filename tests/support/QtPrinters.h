#pragma once

// Lets GoogleTest show Qt strings as text in failure messages. Compiled ahead of every test source
// (tests/CMakeLists.txt); a source compiled without Qt (the preloaded memory library) gets nothing.
#if __has_include(<QString>)
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
#endif
