/*
 * Builds the score list report for one member's handicap list. It has a title band with the
 * player's name and two index lines, a band of column headings, and a detail band with one line
 * per posting. The constructor lays out every band once from the kColumns table. The detail cells
 * start empty and are filled just before each record prints, from the posting at the run's record
 * number. Because the record count is the number of postings, the detail band repeats once per
 * posting, in list order.
 */
#include "members/review/TQRListForm.h"

#include "members/review/HdcpListModel.h"

namespace pinvale {

using namespace report;

namespace {

// One printed column: the detail cell's item name, the heading text, its left edge and width in
// design units, and the alignment shared by heading and cells.
struct Column
{
    const char* name;
    const char* heading;
    double left;
    double width;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Headings and detail cells are both built from this table, so a row added here adds both. The
// order must match the texts array in beforePrint, which assigns by position. Each column starts 4
// units after the previous one ends: Date covers 0 to 80 and Course Name starts at 84.
const Column kColumns[] = {
    {"PLYFLD", "Date", 0, 80, kLeft},          {"CRS_NAME", "Course Name", 84, 250, kLeft},
    {"GRS_SCORE", "Gross", 338, 50, kRight},   {"ADJ_SCORE", "Adjusted", 392, 62, kRight},
    {"CRS_RATING", "Rating", 458, 50, kRight}, {"CRS_SLOPE", "Slope", 512, 44, kRight},
    {"DIFFERENTIAL", "Differential", 560, 76, kRight}, {"CRS_CAP", "Crs Hdcp", 640, 62, kRight},
};

} // namespace

TQRListForm::TQRListForm(ScoreListData data) : m_data(std::move(data))
{
    m_report.title = QStringLiteral("Handicap Scores");
    m_report.page.paper = Paper::Letter;
    m_report.page.orientation = Orientation::Portrait;
    m_report.page.margins = Margins::all(12);
    m_report.page.designDpi = 96;
    // The title texts are given the full printable width, so the centred player name centres
    // between the margins.
    const double width = m_report.page.printableWidth();

    Band& title = m_report.titleBand();
    title.height = 96;
    title.addText(QStringLiteral("PlayerName"), QRectF(0, 4, width, 28), m_data.playerName,
                  ReportFont::arial(16, true), Qt::AlignHCenter | Qt::AlignTop);
    title.addText(QStringLiteral("StoredIndex"), QRectF(0, 40, width, 20),
                  QStringLiteral("Current USGA HDCP Index....") + indexText(m_data.storedIndex),
                  ReportFont::arial(11), kLeft);
    title.addText(QStringLiteral("ListIndex"), QRectF(0, 62, width, 20),
                  m_data.listName + QStringLiteral(" HDCP Index....") + indexText(m_data.list.index),
                  ReportFont::arial(11), kLeft);

    Band& headings = m_report.columnHeader();
    headings.height = 24;
    for (const Column& c : kColumns)
        headings.addText(QStringLiteral("Heading"), QRectF(c.left, 2, c.width, 18), QString::fromLatin1(c.heading),
                         ReportFont::arial(10, true), c.alignment);

    Band& detail = m_report.detail();
    detail.height = 18;
    // The cells are kept in column order so that beforePrint can set cell i from texts[i].
    std::vector<TextItem*> cells;
    for (const Column& c : kColumns) {
        TextItem& cell = detail.addText(QString::fromLatin1(c.name), QRectF(c.left, 1, c.width, 16), {},
                                        ReportFont::arial(10), c.alignment);
        // Long texts, such as course names, are kept inside their own column rectangle.
        cell.clip = true;
        cells.push_back(&cell);
    }
    detail.beforePrint = [this, cells](Band&) {
        // The run's record numbers count from 1, so record 1 reads postings[0]. The count set
        // below equals the list size, so each record maps to exactly one posting.
        const HdcpPosting& posting = m_data.list.postings.at(m_report.run()->recordNumber() - 1);
        // The texts are formatted with the list's index, whereas the screen's entry panel formats
        // the same posting with no index.
        const PostingTexts t = postingTexts(posting, m_data.list.index);
        const QString texts[] = {t.date,   t.course, t.gross,        t.adjusted,
                                 t.rating, t.slope,  t.differential, t.courseHandicap};
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->text = texts[i];
        return true;
    };
    // An empty list gives a record count of zero, so only the title and heading bands carry
    // content.
    m_report.setRecordCount(int(m_data.list.postings.size()));
}

} // namespace pinvale
