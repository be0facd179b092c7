#pragma once

#include "core/shell/AreaScreen.h"
#include "members/membership/MemberGridModel.h"

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace pinvale {

// The member handicap grid ("Membership Handicaps"): the view's members on pages of 4 x 19 panels, each with its
// name and index box, for typing every index in one pass. Up and Down go to the previous and next member with the
// cursor in the index box; leaving a member writes its index, "Back" writes the pending one and closes. An index
// that is not a number from -9.0 to 45.0 is refused with a message and the cursor stays.
class TMemHcpFrm : public AreaScreen
{
    Q_OBJECT
public:
    TMemHcpFrm(ScreenContext& context, MemberView view, QWidget* parent = nullptr);

    const MemberGridModel& model() const { return m_model; }
    int page() const { return m_page; }
    // Goes to a member (writing the index of the one left); false when the index left is refused.
    bool goTo(int index);
    // The index box of the current member.
    QLineEdit* currentBox() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel
    {
        QFrame* frame = nullptr;
        QLabel* name = nullptr;
        QLineEdit* index = nullptr;
    };

    void buildPanels();
    void showPage(int page);
    void paintCurrent();
    int memberOfBox(const QObject* box) const;

    MemberGridModel m_model;
    std::vector<Panel> m_panels;
    int m_page = 0;
    bool m_moving = false;
    QLabel* m_title = nullptr;
    QLineEdit* m_search = nullptr;
    QScrollBar* m_pages = nullptr;
};

} // namespace pinvale
