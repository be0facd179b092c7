// The editor's field ranges and typing aids, and what the course list enables.
#include "members/courses/CourseFields.h"
#include "members/courses/CourseListCommands.h"
#include "members/courses/CourseRow.h"

#include <gtest/gtest.h>

#include <qnamespace.h>

namespace pinvale {
namespace {

// Each case pairs a field and the text typed into it with the refusal fieldRefusal must return, or
// none when the text is taken. Both bounds are tried from each side: Slope 55 and 155 pass while
// 54 and 156 are refused.
TEST(FieldRanges, MessagesNameTheRange)
{
    const QString par = QStringLiteral("Par must be a number from 2 to 6.");
    const QString cap = QStringLiteral("Handicap must be a number from 1 to 18.");
    const QString slope = QStringLiteral("Slope must be a number from 55 to 155.");
    const QString rating = QStringLiteral("Rating must be a number.");
    const struct
    {
        CourseField field;
        const char* text;
        std::optional<QString> refusal;
    } cases[] = {
        {CourseField::Par, "2", {}},
        {CourseField::Par, "6", {}},
        {CourseField::Par, "7", par},
        {CourseField::Par, "x", par},
        {CourseField::Cap, "18", {}},
        {CourseField::Cap, "0", cap},
        {CourseField::Cap, "19", cap},
        {CourseField::Slope, "55", {}},
        {CourseField::Slope, "155", {}},
        {CourseField::Slope, "54", slope},
        {CourseField::Slope, "156", slope},
        {CourseField::Rating, "71.2", {}},
        {CourseField::Rating, "7a", rating},
        {CourseField::Rating, "1.2.3", rating},
        {CourseField::Par, "", {}},
        {CourseField::Ydg, "4x0", QStringLiteral("Yardage must be a whole number.")},
    };
    // The text is streamed after any failure so that the report names the case. An empty Par text
    // is expected to pass, not to be refused.
    for (const auto& c : cases)
        EXPECT_EQ(fieldRefusal(c.field, QString::fromLatin1(c.text)), c.refusal) << c.text;
}

// movesOnAfterKey gets the field, the key just pressed and the box's text after that key. Tab is
// no digit and never moves on here.
TEST(TypingAids, MoveOnOnceTheValueIsComplete)
{
    EXPECT_TRUE(movesOnAfterKey(CourseField::Par, Qt::Key_4, QStringLiteral("4")));
    EXPECT_FALSE(movesOnAfterKey(CourseField::Par, Qt::Key_7, QStringLiteral("7")));
    EXPECT_FALSE(movesOnAfterKey(CourseField::Par, Qt::Key_Tab, QStringLiteral("4")));
    // A handicap of 1 could still become 10 to 18, so it waits, while 2 and 14 are complete.
    EXPECT_FALSE(movesOnAfterKey(CourseField::Cap, Qt::Key_1, QStringLiteral("1"))) << "1 waits for 10 to 18";
    EXPECT_TRUE(movesOnAfterKey(CourseField::Cap, Qt::Key_2, QStringLiteral("2")));
    EXPECT_TRUE(movesOnAfterKey(CourseField::Cap, Qt::Key_4, QStringLiteral("14")));
    // A yardage moves on at three digits: 99 stays in its box and 105 moves on.
    EXPECT_FALSE(movesOnAfterKey(CourseField::Ydg, Qt::Key_9, QStringLiteral("99")));
    EXPECT_TRUE(movesOnAfterKey(CourseField::Ydg, Qt::Key_5, QStringLiteral("105")));
}

// With a zero first argument every command is off. The third argument acts as GREENSIZE: 0 or none
// leaves the pin chart off and 1 turns it on. The second, when true, turns off Remove but leaves
// the pin chart on.
TEST(CourseListCommands, FollowTheCurrentRow)
{
    const CourseListCommands none = courseListCommands(0, false, 1);
    EXPECT_FALSE(none.grid || none.modify || none.remove || none.pinChart);

    const CourseListCommands free = courseListCommands(3, false, 0);
    EXPECT_TRUE(free.grid && free.modify && free.remove);
    EXPECT_FALSE(free.pinChart);
    EXPECT_FALSE(courseListCommands(3, false, std::nullopt).pinChart);
    EXPECT_TRUE(courseListCommands(3, false, 1).pinChart);
    EXPECT_FALSE(courseListCommands(3, true, 1).remove);
}

// -1 means no row was edited, so the last stored id 9 is chosen. With neither id the list gets no
// row to go to.
TEST(CourseListCommands, AfterTheEditorTheListGoesToTheRowEditedElseTheLastStored)
{
    EXPECT_EQ(courseAfterEditor(4, 9), 4);
    EXPECT_EQ(courseAfterEditor(-1, 9), 9);
    EXPECT_EQ(courseAfterEditor(-1, std::nullopt), std::nullopt);
}

// A Windows colour value keeps red in its low byte: 0x563412 gives red 0x12, green 0x34 and blue
// 0x56. A negative value, like the system colour below, gives white, as an empty column does.
TEST(TeeColour, StoredAsAWindowsColourValueWhiteWhenNoneOrNoColour)
{
    EXPECT_EQ(teeColourOf(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(teeColourOf(std::nullopt), QColor(Qt::white));
    EXPECT_EQ(teeColourOf(-2147483643), QColor(Qt::white)); // a Windows system colour
}

} // namespace
} // namespace pinvale
