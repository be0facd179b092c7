#pragma once

// Lets GoogleTest show Qt strings, bytes and JSON values, and the program's own enumerations, as text in failure
// messages, where it would print a dump of bytes ("{ '\"' (34, 0x22), '1' … }", "4-byte object <03-00 00-00>").
// Compiled ahead of every test source (tests/CMakeLists.txt); a source compiled without Qt (the preloaded memory
// library) gets nothing.
// Types of the program that hold more than one value name their parts in tests/support/ResultPrinters.h.
#if __has_include(<QString>)
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// Bytes as the text they mostly are: printable ASCII as it stands, quotes, backslashes and every other byte escaped
// (\n, \r, \t, \xNN), so that a body, a header or a tag reads as sent.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\n')
            *os << "\\n";
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\t')
            *os << "\\t";
        else if (byte >= 0x20 && byte < 0x7f)
            *os << c;
        else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            *os << escaped;
        }
    }
    *os << '"';
}

// A JSON value as JSON: "5" is the text, 5 the number, null and undefined by name.
inline void PrintTo(const QJsonValue& value, std::ostream* os)
{
    if (value.isUndefined())
        *os << "undefined";
    else if (value.isObject())
        *os << QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    else if (value.isArray())
        *os << QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    else // a scalar: put in an array, written, and the brackets taken off
        *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
}

namespace pinvale::test_printing {

// The type's own name ("pinvale::board::PageKind").
template <typename T>
std::string typeName()
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

// A scoped enumeration of the program as its type and value: "pinvale::board::PageKind(3)".
template <typename E>
void printEnum(E value, std::ostream* os)
{
    *os << typeName<E>() << '(' << static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)) << ')';
}

} // namespace pinvale::test_printing

// GoogleTest finds a printer in the namespace of the type printed: one for the scoped enumerations of each of the
// program's namespaces (a plain enumeration prints as its number already). A printer of its own for an
// enumeration (ResultPrinters.h) names its values and is taken before this one. It takes its value as GoogleTest's
// own printer does (a const reference), so that its constraint alone decides between the two: a printer taking
// the value by copy is as good a match, which clang 16 (the sanitizer build) refuses as ambiguous.
#define PINVALE_ENUM_PRINTER                                                                                          \
    template <typename E>                                                                                              \
        requires(std::is_enum_v<E> && !std::is_convertible_v<E, long long>)                                        \
    void PrintTo(const E& value, std::ostream* os)                                                                     \
    {                                                                                                                  \
        ::pinvale::test_printing::printEnum(value, os);                                                                \
    }

namespace pinvale {
PINVALE_ENUM_PRINTER
namespace board {
PINVALE_ENUM_PRINTER
}
namespace flights {
PINVALE_ENUM_PRINTER
}
namespace output {
PINVALE_ENUM_PRINTER
}
namespace players {
PINVALE_ENUM_PRINTER
}
namespace report {
PINVALE_ENUM_PRINTER
}
namespace results {
PINVALE_ENUM_PRINTER
}
namespace scoring {
PINVALE_ENUM_PRINTER
}
namespace teesheet {
PINVALE_ENUM_PRINTER
}
namespace tools {
PINVALE_ENUM_PRINTER
}
namespace web {
PINVALE_ENUM_PRINTER
}
} // namespace pinvale

#undef PINVALE_ENUM_PRINTER
#endif
