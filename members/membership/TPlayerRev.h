#pragma once

#include "core/shell/AreaScreen.h"
#include "members/membership/MemberEdit.h"
#include "members/membership/MembershipSession.h"
#include "members/membership/MemberRules.h"
#include "members/membership/MemberView.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace pinvale {

class MemberListModel;

// The membership screen ("Membership"): the members of the chosen view in a grid, the panel that edits the
// current member (or a new one while adding), the search box, and the commands to the handicap grid, the member
// list, league set-up and the screens of the later member areas. A changed member is saved by Save, Add,
// "Hdcp Indexes", moving to another row and closing; a refused save names what is wrong and keeps the typing.
class TPlayerRev : public AreaScreen
{
    Q_OBJECT
public:
    explicit TPlayerRev(ScreenContext& context, QWidget* parent = nullptr);
    ~TPlayerRev() override;

    void AddButClick();
    void SaveButClick();
    void DelButClick();
    void Button1Click(); // "Delete All"
    void HDCPButClick();
    void LeagButClick();
    void TLButClick();
    void IEButClick();
    void MemberListPreview();
    void MemberListPrint();
    void setView(MemberView view);

    bool adding() const { return m_adding; }
    MemberView view() const { return m_view; }
    // The id of the member shown (a new row's id while adding).
    int currentId() const { return m_edit.id(); }
    // Reads the view again and shows the member `id` (else the last row).
    void reloadList(int id);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void buildPanel();
    void buildCommands();
    struct TextBox;
    static const std::array<TextBox, 7>& textBoxes();
    QLineEdit* boxOf(MemberBox box) const;
    MemberEntry typedEntry() const;
    void showEntry(const MemberEntry& entry);
    void showRow(int row);
    void selectRow(int row);
    // Saves a changed member; a refused save is shown, the cursor goes to the box at fault, and false returns.
    bool saveCurrent();
    void endAdding();
    void setGridEnabled(bool enabled);
    void rowChanged(int row, int previous);
    void leaveChainBox(MemberBox box, EntryKey key);
    void updateAreaButtons();
    void updateCount();

    MembershipSession m_session;
    MemberEdit& m_edit;
    MemberListModel* m_model = nullptr;
    MemberView m_view = MemberView::All;
    bool m_adding = false;
    bool m_moving = false; // the grid's row is being set from code
    QString m_rememberedGender = QStringLiteral("M");

    QTableView* m_grid = nullptr;
    QLineEdit* m_fname = nullptr;
    QLineEdit* m_lname = nullptr;
    QLineEdit* m_index = nullptr;
    QLineEdit* m_member = nullptr;
    QLineEdit* m_usgatag = nullptr;
    QLineEdit* m_cell = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_indexLabel = nullptr;
    QLabel* m_memberLabel = nullptr;
    QLabel* m_usgatagLabel = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QCheckBox* m_indexTick = nullptr;
    QCheckBox* m_memberTick = nullptr;
    QCheckBox* m_usgatagTick = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QPushButton* m_tournInfo = nullptr;
    QPushButton* m_leagues = nullptr;
    QPushButton* m_importExport = nullptr;
    QLabel* m_count = nullptr;
    QRadioButton* m_men = nullptr;
    QRadioButton* m_women = nullptr;
    QRadioButton* m_all = nullptr;
    QMenu* m_listMenu = nullptr;
};

} // namespace pinvale
