/*
 * Drives one course edit without its window. open reads the next free ID and then starts a blank
 * row or loads the row to modify. save checks the typed row, then inserts or updates it, then
 * moves on as the command asks. m_read is the stored row that an update compares against.
 * m_rowExists chooses between update and insert, and m_row is what the editor shows after each
 * call. open must succeed before save is used.
 */
#include "members/courses/CourseEditSession.h"

#include "core/util/Prompt.h"
#include "core/util/StoredRowQuestion.h"
#include "members/courses/CourseSaveCheck.h"

namespace pinvale {

CourseEditSession::CourseEditSession(TDM& dm, bool editmode, int edtid)
    : m_courses(dm), m_editmode(editmode), m_edtid(edtid)
{
}

bool CourseEditSession::open(QString* error)
{
    // The next ID is read in both modes, and a failure stops the opening before any row is set up.
    const std::optional<int> next = m_courses.nextId(error);
    if (!next)
        return false;
    m_newid = *next;
    if (!m_editmode) {
        m_row = CourseRow{};
        m_row.id = m_newid;
        m_row.greensize = 0;
        m_rowExists = false;
        return true;
    }
    const std::optional<CourseRow> stored = m_courses.load(m_edtid, error);
    if (!stored) {
        // load gives nothing without text when the row is simply absent; the message then names
        // the missing ID.
        if (error && error->isEmpty())
            *error = QStringLiteral("Course %1 was not found.").arg(m_edtid);
        return false;
    }
    m_row = m_read = *stored;
    m_rowExists = true;
    return true;
}

bool CourseEditSession::save(SaveCommand command, const CourseRow& typed, int teeColour, QWidget* parent)
{
    m_rowReplaced = false;
    CourseRow entered = typed;
    // The ID always comes from the session's row, never from the typed one.
    entered.id = m_row.id;
    const std::optional<CourseRow> checked = runCourseSaveCheck(entered, teeColour, parent);
    if (!checked) {
        m_row = entered;
        return false;
    }
    QString error;
    std::optional<CourseRow> meanwhile;
    const bool stored =
        m_rowExists ? m_courses.update(m_read, *checked, &meanwhile, &error) : m_courses.insert(*checked, &error);
    // meanwhile is filled only when the stored row changed under the edit. The user either takes
    // the stored row, or keeps the typing laid over it.
    if (!stored && meanwhile) {
        const bool loadStored = askShowStored(parent, error, QStringLiteral("course"), m_read.name.trimmed());
        m_row = loadStored ? *meanwhile
                           : courseRowFrom(typingOverStored(courseValues(m_read), courseValues(*checked),
                                                            courseValues(*meanwhile)));
        // The stored row becomes the new base, so the next save compares against it and writes the
        // kept typing.
        m_read = *meanwhile;
        m_rowReplaced = true;
        return false;
    }
    if (!stored) {
        m_row = entered;
        showError(parent, QStringLiteral("The course could not be stored: ") + error);
        return false;
    }
    m_lastStored = checked->id;
    m_row = m_read = *checked;
    m_rowExists = true;
    if (command == SaveCommand::SaveAndClose)
        return true;

    const std::optional<int> next = m_courses.nextId(&error);
    if (!next) {
        // The row is stored; without a safe ID for the next one the editor keeps showing it.
        showError(parent, QStringLiteral("The next course ID could not be read: ") + error);
        // The row is already stored, so the save still counts as done.
        return true;
    }
    m_newid = *next;
    // The next row is derived from the stored one under the freshly read ID, as a new tee box or
    // as a new course.
    m_row = nextCourseRow(*checked, m_newid,
                          command == SaveCommand::AnotherTeeBox ? NextCourseRow::AnotherTeeBox
                                                                : NextCourseRow::AnotherCourse);
    m_rowExists = false;
    return true;
}

} // namespace pinvale
