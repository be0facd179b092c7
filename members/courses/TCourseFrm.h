#pragma once

#include "core/shell/AreaScreen.h"
#include "core/util/AdvanceEcho.h"
#include "members/courses/CourseEditSession.h"
#include "members/courses/CourseFields.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pinvale {

// The course editor ("Course Setup"): one COURSE row with its 18 holes, rating, slope, total yardage, tee box
// colour and, optionally, the green sizes the pin sheet needs. Opened from the course list (Add, Modify) and from
// the main window when no course exists yet (`fromMain`). Every save command stores and commits the row at once.
class TCourseFrm : public AreaScreen
{
    Q_OBJECT
public:
    TCourseFrm(ScreenContext& context, bool editmode, int edtid, bool fromMain, QWidget* parent = nullptr);
    ~TCourseFrm() override;

    const bool editmode;
    const int edtid;
    const bool fromMain;
    int newid() const { return m_session.newid(); }
    int teecolor = 0xffffff; // last colour chosen, a Windows colour value

    void SveExtButClick();
    void ExtButClick();
    void SveCseButClick();
    void SveTeeButClick();
    void ColorSwatchClick();
    void GreenCBClick(bool checked);

    QLineEdit* NameEdit = nullptr;
    QLineEdit* RatingEdit = nullptr;
    QLineEdit* SlopeEdit = nullptr;
    QLineEdit* YardageEdit = nullptr;
    std::array<QLineEdit*, kHoleCount> ParEdit{}, CapEdit{}, YdgEdit{}, WdEdit{}, DpEdit{};
    QPushButton* ColorSwatch = nullptr;
    QCheckBox* GreenCB = nullptr;
    QWidget* GreenPanel = nullptr;

signals:
    // The editor closes; the row the list goes to (see courseAfterEditor), nothing when it stays where it was.
    void editorClosed(std::optional<int> showId);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHead();
    void buildHoles(QWidget* panel);
    void buildOptional();
    void buildGreens();
    void buildNotes();
    void buildCommands();
    QLineEdit* fieldBox(QWidget* parent, const QString& name, CourseField field, const QRect& geometry);
    void checkLeftBox(QLineEdit* box);
    void refuseBox(QLineEdit* box, const QString& message);
    // The first box whose text its field refuses: its message is shown and the cursor put there.
    bool refuseBadBoxes();
    CourseRow typedRow() const;
    void showRow(const CourseRow& row);
    void showSwatch(const QColor& colour);
    void runSave(CourseEditSession::SaveCommand command);

    CourseEditSession m_session;
    bool m_checkingBox = false;
    AdvanceEcho m_advance;
    bool m_closed = false;
};

} // namespace pinvale
