/*
 * Turns a card back's stored text into HTML by choosing between an RTF reader, passing HTML
 * through, and converting plain text. RtfReader walks the RTF string one character at a time. It
 * keeps a stack of RtfState, one entry per brace group, and writes each visible character through
 * a QTextCursor into its own QTextDocument, formatted from the innermost group's state. Alignment
 * is not kept per group; the reader holds it for the whole pass and reapplies it to each new
 * block. The document is serialised to HTML only after the whole string has been read, and each
 * reader is used for a single pass.
 */
#include "teesheet/cards/CardBackText.h"

#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace pinvale::teesheet {

namespace {

// The formatting in force inside one brace group. It is copied when a group opens, so any change
// made inside the group is dropped at its closing brace.
struct RtfState
{
    bool bold = false, italic = false, underline = false;
    // RTF's \fs counts half points, so the default of 24 prints at 12 pt.
    int halfPoints = 24;
    bool skip = false; // a destination whose text is not shown
    int unicodeSkip = 1;
};

// Reads the rich text into a document through a cursor, one control word or character at a time.
class RtfReader
{
public:
    // m_rtf only refers to the caller's string, so that string must outlive the reader. m_document
    // is declared before m_cursor, so the document exists by the time the cursor is bound to it.
    explicit RtfReader(const QString& rtf) : m_rtf(rtf), m_cursor(&m_document) {}

    QString html()
    {
        // The stack starts with one default state, and a closing brace never pops that last entry,
        // so a stray '}' cannot leave the stack empty.
        std::vector<RtfState> stack{RtfState{}};
        Qt::Alignment alignment = Qt::AlignLeft;
        const auto applyAlignment = [&] {
            QTextBlockFormat block = m_cursor.blockFormat();
            block.setAlignment(alignment);
            m_cursor.setBlockFormat(block);
        };
        int pendingSkip = 0;
        for (qsizetype i = 0; i < m_rtf.size(); ++i) {
            const QChar c = m_rtf.at(i);
            RtfState& state = stack.back();
            if (c == u'{') {
                stack.push_back(state);
                // Groups that hold tables and document data, not text.
                static const QStringList kDestinations{QStringLiteral("fonttbl"), QStringLiteral("colortbl"),
                                                       QStringLiteral("stylesheet"), QStringLiteral("info"),
                                                       QStringLiteral("pict"), QStringLiteral("header"),
                                                       QStringLiteral("footer")};
                // A group is skipped if it opens with a listed destination word, as in
                // "{\fonttbl", or with "\*". For "\*", controlWord returns an empty word, because
                // '*' is not a letter. The skip flag is set on the new top state, so nested groups
                // inherit it and it lifts at the matching '}'.
                if (i + 1 < m_rtf.size() && m_rtf.at(i + 1) == u'\\') {
                    const QString word = controlWord(i + 2);
                    if (kDestinations.contains(word) || m_rtf.mid(i + 1, 2) == QStringLiteral("\\*"))
                        stack.back().skip = true;
                }
                // The destination word itself is not consumed here. Later iterations read it as an
                // ordinary control word, and since it is unknown it is passed over.
                continue;
            }
            if (c == u'}') {
                if (stack.size() > 1)
                    stack.pop_back();
                continue;
            }
            // Raw line breaks in RTF source are not text. Paragraphs come only from \par and
            // \line.
            if (c == u'\r' || c == u'\n')
                continue;
            if (c != u'\\') {
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                insert(QString(c), state);
                continue;
            }
            // A control symbol or word.
            if (i + 1 >= m_rtf.size())
                break;
            const QChar next = m_rtf.at(i + 1);
            // An escaped backslash or brace is printed literally, and both characters are
            // consumed.
            if (next == u'\\' || next == u'{' || next == u'}') {
                insert(QString(next), state);
                ++i;
                continue;
            }
            // A \'hh escape carries one windows-1252 byte in two hex digits; for example, \'41
            // gives "A". i moves onto the second digit, and the loop's ++i steps past it.
            if (next == u'\'') {
                const QByteArray hex = m_rtf.mid(i + 2, 2).toLatin1();
                const QByteArray byte = QByteArray::fromHex(hex);
                QStringDecoder decode("windows-1252");
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    insert(decode(byte), state);
                i += 3;
                continue;
            }
            // Any other control symbol is consumed with its one character. Only \~ prints
            // anything: a non-breaking space. This also consumes the '*' of "\*".
            if (!next.isLetter()) {
                if (next == u'~')
                    insert(QString(QChar(0xA0)), state);
                ++i;
                continue;
            }
            // A control word is its letters, then an optional number that may start with a minus
            // sign, then at most one delimiting space, which is eaten. For "\fs28 Hi", the word is
            // "fs", the number is 28, and i is set so the next iteration reads 'H'.
            const QString word = controlWord(i + 1);
            qsizetype end = i + 1 + word.size();
            QString number;
            while (end < m_rtf.size() && (m_rtf.at(end).isDigit() || (number.isEmpty() && m_rtf.at(end) == u'-')))
                number += m_rtf.at(end++);
            if (end < m_rtf.size() && m_rtf.at(end) == u' ')
                ++end;
            i = end - 1;
            const bool hasNumber = !number.isEmpty();
            const int value = number.toInt();
            // A toggle is on when it has no number or a non-zero one, so "\b" turns bold on and
            // "\b0" turns it off.
            const bool on = !hasNumber || value != 0;
            if (word == QLatin1String("b"))
                state.bold = on;
            else if (word == QLatin1String("i"))
                state.italic = on;
            else if (word == QLatin1String("ul"))
                state.underline = on;
            else if (word == QLatin1String("ulnone"))
                state.underline = false;
            else if (word == QLatin1String("fs") && value > 0)
                state.halfPoints = value;
            else if (word == QLatin1String("plain"))
                state.bold = state.italic = state.underline = false, state.halfPoints = 24;
            else if (word == QLatin1String("pard"))
                alignment = Qt::AlignLeft, applyAlignment();
            else if (word == QLatin1String("qc"))
                alignment = Qt::AlignHCenter, applyAlignment();
            else if (word == QLatin1String("qr"))
                alignment = Qt::AlignRight, applyAlignment();
            else if (word == QLatin1String("qj"))
                alignment = Qt::AlignJustify, applyAlignment();
            else if (word == QLatin1String("ql"))
                alignment = Qt::AlignLeft, applyAlignment();
            else if ((word == QLatin1String("par") || word == QLatin1String("line")) && !state.skip) {
                // \par and \line both start a new block, but only outside skipped groups.
                m_cursor.insertBlock();
                // The new block takes the alignment currently in force. \pard and \ql reset that
                // alignment to left.
                applyAlignment();
            } else if (word == QLatin1String("tab"))
                insert(QStringLiteral("\t"), state);
            else if (word == QLatin1String("uc"))
                state.unicodeSkip = value;
            else if (word == QLatin1String("u") && hasNumber) {
                insert(QString(QChar(char16_t(value < 0 ? value + 65536 : value))), state);
                pendingSkip = state.unicodeSkip;
            }
        }
        // The document collects everything inserted during the pass, so calling html() a second
        // time would read the string again on top of the existing text.
        return m_document.toHtml();
    }

private:
    // Collects consecutive letters starting at `from`. The result is empty if the character there
    // is not a letter.
    QString controlWord(qsizetype from) const
    {
        QString word;
        while (from < m_rtf.size() && m_rtf.at(from).isLetter())
            word += m_rtf.at(from++);
        return word;
    }

    // Text in a skipped group is dropped. Everything else gets a fresh character format built
    // entirely from the state; for example, 24 half points becomes 12.0 pt.
    void insert(const QString& text, const RtfState& state)
    {
        if (state.skip)
            return;
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontPointSize(state.halfPoints / 2.0);
        m_cursor.insertText(text, format);
    }

    const QString& m_rtf;
    QTextDocument m_document;
    QTextCursor m_cursor;
};

} // namespace

// A new reader is built for each call, so no document or cursor state carries over between calls.
QString rtfToHtml(const QString& rtf)
{
    return RtfReader(rtf).html();
}

QString cardBackHtml(const QString& stored)
{
    // The prefix test is literal and case-sensitive, and leading whitespace defeats it. It runs
    // before the rich-text heuristic, so RTF is never passed through as if it were HTML.
    if (stored.startsWith(QStringLiteral("{\\rtf")))
        return rtfToHtml(stored);
    if (Qt::mightBeRichText(stored))
        return stored;
    // Any other text is escaped as plain text, and WhiteSpacePre keeps its spaces and line breaks.
    return Qt::convertFromPlainText(stored, Qt::WhiteSpacePre);
}

} // namespace pinvale::teesheet
