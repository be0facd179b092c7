#pragma once

#include "members/courses/CourseRepository.h"
#include "members/courses/CourseRow.h"

#include <optional>

class QWidget;

namespace pinvale {

class TDM;

// The course editor's work on COURSE, without its window: the row being edited, the ID of the next new row and
// the three save commands. Each save runs the save check, stores the row and commits at once; a refused check, a
// refused statement or a failed commit leaves the typed row in the editor and nothing stored. A modify writes only
// the fields typed over since the row was read, and only while the stored row still holds what was read: when
// another computer changed one of them meanwhile, the save says so and asks whether to show the stored course; No
// keeps the typing over it (the fields not typed show the stored values), and the next save writes the typing.
class CourseEditSession
{
public:
    // `editmode`: modify the row `edtid`; otherwise add a new row.
    CourseEditSession(TDM& dm, bool editmode, int edtid);

    // Opening: `newid`, then the row to modify or a new row with ID `newid` and GREENSIZE 0. False (with the
    // database's text) when the row to modify cannot be read.
    bool open(QString* error = nullptr);

    enum class SaveCommand { SaveAndClose, AnotherCourse, AnotherTeeBox };
    // Takes the typed row and the swatch's colour; true when the row was stored. After the two "Another" commands
    // the editor holds the next new row.
    bool save(SaveCommand command, const CourseRow& typed, int teeColour, QWidget* parent = nullptr);

    const CourseRow& row() const { return m_row; }
    // After a save refused because another computer changed the row: the editor shows row() again.
    bool rowReplaced() const { return m_rowReplaced; }
    bool editmode() const { return m_editmode; }
    int edtid() const { return m_edtid; }
    int newid() const { return m_newid; }
    // The ID of the last row stored in this session.
    std::optional<int> lastStoredId() const { return m_lastStored; }

private:
    CourseRepository m_courses;
    bool m_editmode;
    int m_edtid;
    int m_newid = 1;
    CourseRow m_row;
    CourseRow m_read; // the stored row as last read or saved: what a modify compares with
    bool m_rowReplaced = false;
    bool m_rowExists = false; // the row in the editor is in COURSE already (update rather than insert)
    std::optional<int> m_lastStored;
};

} // namespace pinvale
