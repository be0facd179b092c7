#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Comma-separated files as spreadsheets write and read them.
namespace pinvale::csv {

// One record of a file: its fields and the file line it starts on (1-based).
struct Record
{
    int line = 0;
    QStringList fields;
    // No text at all, or only empty unquoted fields (a spreadsheet's empty row ",,,,").
    bool blank = false;

    // The field at `index`, empty when the record is shorter.
    QString field(int index) const { return index < fields.size() ? fields.at(index) : QString(); }
};

struct ReadResult
{
    bool ok = true;
    std::vector<Record> records;
    int errorLine = 0;
    QString error; // "Line 12: a quoted field is not closed."
};

// The file's text: UTF-8 with or without a byte order mark, else Windows-1252.
QString decode(const QByteArray& bytes);

// Splits the file into records. Records end at CRLF, LF or CR; fields split at commas; a double-quoted field may
// hold commas, line breaks and doubled quotes; blanks around fields are trimmed. A field escaped against formula
// injection (see Field) loses its apostrophe again. A malformed file gives no records and names the first fault.
ReadResult parse(const QByteArray& bytes);

// One field to write. Quoted fields are text: enclosed in double quotes, inner quotes doubled, and one starting
// like a spreadsheet formula (=, +, -, @, tab, CR) gets a leading apostrophe. Unquoted fields (numbers) are
// written as they stand.
struct Field
{
    QString text;
    bool quoted = true;
};

// One record with its CRLF, UTF-8.
QByteArray line(const QList<Field>& fields);
// The byte order mark that starts every file written, so that spreadsheets read accented names.
QByteArray byteOrderMark();

} // namespace pinvale::csv
