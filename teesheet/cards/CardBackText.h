#pragma once

#include <QString>

namespace pinvale::teesheet {

// A card back's stored text as HTML: the editor stores HTML; a plain text, or the rich text ("{\rtf") an older
// installation stored, is read into HTML keeping words, paragraphs, bold, italic, underline, size and alignment.
QString cardBackHtml(const QString& stored);

// The reader of the older rich text: control words it does not know are passed over, groups of fonts, colours,
// styles and other destinations left out.
QString rtfToHtml(const QString& rtf);

} // namespace pinvale::teesheet
