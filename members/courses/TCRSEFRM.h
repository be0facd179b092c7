#pragma once

#include "core/shell/AreaScreen.h"
#include "members/courses/CourseRepository.h"

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pinvale {

// The course list ("Courses"): every course and tee box in name order, the holes of the selected row, and the way
// into adding, modifying and deleting courses and into pin placement.
class TCRSEFRM : public AreaScreen
{
    Q_OBJECT
public:
    explicit TCRSEFRM(ScreenContext& context, QWidget* parent = nullptr);

    void AddButClick();
    void EdtButClick();
    void DelButClick();
    void PinButClick();

    // The ID of the current row; nothing while the list is empty.
    std::optional<int> currentId() const;
    // Re-reads COURSE and goes to the row `id` (the first row when it is not there).
    void reload(std::optional<int> id);

    QTableWidget* DBGrid1 = nullptr;
    QTableWidget* HoleGrid = nullptr;
    QLineEdit* SideName = nullptr;
    QPushButton* AddBut = nullptr;
    QPushButton* EdtBut = nullptr;
    QPushButton* DelBut = nullptr;
    QPushButton* PinBut = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildGrid();
    void buildSidePanel();
    void buildCommands();
    void currentRowChanged();
    void showHoles(const CourseRow* row);
    void openEditor(bool editmode, int edtid);
    // After the editor: COURSE read again, the list at the row the editor names or where it was.
    void editorClosed(std::optional<int> showId);

    CourseRepository m_courses;
    std::vector<CourseRow> m_rows;
};

} // namespace pinvale
