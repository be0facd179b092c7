/*
 * Turns file bytes into records and records into file lines. parse decodes the bytes, as UTF-8
 * when they are valid and else byte by byte through a Windows-1252 table, and hands the text to a
 * Parser. The Parser walks the text once with a position and a line counter, reading fields until
 * an unquoted line break ends each record. Writing goes the other way through line(), which quotes
 * text fields and guards formula-like ones with an apostrophe that unescape strips again on
 * reading.
 */
#include "core/util/CsvFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace pinvale::csv {

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; undefined bytes keep their Latin-1 code.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte becomes exactly one character; bytes 0x80 to 0x9F index the table at byte minus 0x80,
// so 0x85 reads entry 5.
QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80]) : QChar(byte));
    }
    return text;
}

// A text a spreadsheet would take for a formula, behind any apostrophes already there.
const QRegularExpression& formulaStart()
{
    static const QRegularExpression start(QStringLiteral("^'*[=+\\-@\\t\\r]"));
    return start;
}

QString unescape(const QString& text)
{
    // Only apostrophes that line() could have added are removed: "'=SUM(A1)" reads back as
    // "=SUM(A1)" and "''=x" as "'=x", while "'abc" stays as it is.
    if (text.startsWith(QLatin1Char('\'')) && formulaStart().match(text).hasMatch())
        return text.mid(1);
    return text;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Reads the decoded text character by character; a record ends at an unquoted line break.
class Parser
{
public:
    explicit Parser(const QString& text) : m_text(text) {}

    ReadResult run()
    {
        ReadResult result;
        // Empty text gives no records, and a trailing line break adds none, because the break is
        // consumed along with the record before it.
        while (m_pos < m_text.size()) {
            Record record;
            record.line = m_line;
            if (!readRecord(record))
                return failure();
            // A record holding a quoted empty field such as "" is not blank, though all its fields
            // are empty.
            record.blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.isEmpty(); }) && !m_sawQuote;
            result.records.push_back(std::move(record));
        }
        return result;
    }

private:
    ReadResult failure() const
    {
        ReadResult result;
        result.ok = false;
        result.errorLine = m_errorLine;
        result.error = QStringLiteral("Line %1: %2").arg(m_errorLine).arg(m_error);
        return result;
    }

    bool fail(int line, const QString& what)
    {
        m_errorLine = line;
        m_error = what;
        return false;
    }

    // Consumes a line break at the position; true when there was one.
    bool takeLineBreak()
    {
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
                ++m_pos;
        } else if (c == QLatin1Char('\n')) {
            ++m_pos;
        } else {
            return false;
        }
        ++m_line;
        return true;
    }

    bool readRecord(Record& record)
    {
        m_sawQuote = false;
        for (;;) {
            QString field;
            if (!readField(field))
                return false;
            record.fields.append(unescape(field));
            if (m_pos >= m_text.size())
                return true;
            if (m_text.at(m_pos) == QLatin1Char(',')) {
                ++m_pos;
                // A comma at the very end of the text still yields an empty last field, so "a,"
                // gives two fields.
                if (m_pos >= m_text.size()) {
                    record.fields.append(QString());
                    return true;
                }
                continue;
            }
            // readField and readQuoted stop only at a comma, a line break or the end, so what
            // remains here is a line break.
            takeLineBreak();
            return true;
        }
    }

    // Reads one field up to (not including) the comma or line break that ends it.
    bool readField(QString& field)
    {
        // Leading blanks are skipped first, so a quote after spaces still opens a quoted field.
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"'))
            return readQuoted(field);
        const int start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                break;
            if (c.isNull())
                return fail(m_line, QStringLiteral("the line holds a NUL character."));
            ++m_pos;
        }
        field = m_text.mid(start, m_pos - start).trimmed();
        return true;
    }

    bool readQuoted(QString& field)
    {
        m_sawQuote = true;
        // An unclosed quote is reported on the line where the field opened, not at the end of the
        // file.
        const int startLine = m_line;
        ++m_pos; // opening quote
        for (;;) {
            if (m_pos >= m_text.size())
                return fail(startLine, QStringLiteral("a quoted field is not closed."));
            const QChar c = m_text.at(m_pos);
            if (c.isNull())
                return fail(m_line, QStringLiteral("the line holds a NUL character."));
            if (c == QLatin1Char('"')) {
                // A doubled quote inside the field stands for one quote and does not close it.
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('"')) {
                    field.append(c);
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            // Line breaks inside quotes are kept as written, with CRLF staying CRLF, and they
            // still advance the line counter for later error lines.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                const int before = m_pos;
                takeLineBreak();
                field.append(m_text.mid(before, m_pos - before));
                continue;
            }
            field.append(c);
            ++m_pos;
        }
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
        if (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            // For example "a"x fails here, while "a" followed by blanks and a comma gives the
            // field a.
            if (c != QLatin1Char(',') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                return fail(m_line, QStringLiteral("text follows a closing quote."));
        }
        return true;
    }

    // Holds a reference to the caller's text; parse keeps that string alive for the whole run.
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    bool m_sawQuote = false;
    int m_errorLine = 0;
    QString m_error;
};

} // namespace

QString decode(const QByteArray& bytes)
{
    const QByteArray body = bytes.startsWith(kBom) ? bytes.mid(kBom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    // Any invalid UTF-8 sequence sends the whole body, not just the bad part, through
    // Windows-1252.
    if (!utf8.hasError())
        return text;
    return decodeCp1252(body);
}

ReadResult parse(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    return Parser(text).run();
}

QByteArray line(const QList<Field>& fields)
{
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char(','));
        const Field& field = fields.at(i);
        // Unquoted fields are written with no escaping, so their text must hold no comma, quote or
        // line break.
        if (!field.quoted) {
            text.append(field.text);
            continue;
        }
        QString value = field.text;
        // The formula check runs before quotes are doubled: "=1+2" is written as "'=1+2" in
        // quotes, and a text already starting with "'=" gains a second apostrophe.
        if (formulaStart().match(value).hasMatch())
            value.prepend(QLatin1Char('\''));
        value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text.append(QLatin1Char('"')).append(value).append(QLatin1Char('"'));
    }
    text.append(QStringLiteral("\r\n"));
    return text.toUtf8();
}

QByteArray byteOrderMark() { return kBom; }

} // namespace pinvale::csv
