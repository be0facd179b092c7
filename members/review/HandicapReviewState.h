#pragma once

#include "members/review/HandicapFigures.h"
#include "members/review/HdcpRepository.h"

#include <QDate>
#include <QString>

#include <optional>

namespace pinvale {

// The two commands that post a typed score: the post button ("Re-Post" / "Post/Exit") and "Post/Add".
enum class PostCommand
{
    PostButton,
    PostAdd,
};

// What a post command does with the typed boxes.
struct PostDecision
{
    enum class Action
    {
        EndAdding, // nothing typed: adding ends without a message
        Refuse,    // `message` names what is wrong; nothing changes
        Post,      // `score` is posted
    };
    Action action = Action::EndAdding;
    QString message;
    std::optional<ManualScore> score;
};

// The decisions of the handicap review's entry panel and commands: whether a score is being added (and several in a
// row, `glob_button4`), the posting being entered (`plyfld`, `plyfldno`, -1 while adding), and from these the post
// button's caption and visibility, "Post/Add" and the remove commands.
class HandicapReviewState
{
public:
    void setRowCount(int rows) { m_rows = rows; }
    int rowCount() const { return m_rows; }

    // The panel shows a listed row (while not adding several scores).
    void showRow(const HdcpKey& key);
    // "Add a Score" (today's date), or the next score after "Post/Add" (`keepDate`: the date typed stays).
    void beginScore(QDate today, bool keepDate);
    // The post button ended adding, or another player or list was chosen.
    void endAdding();
    // A click in the grid ends the adding of several scores; true when it did (the panel shows the row again).
    bool gridClicked();
    // The grid's current row moved: false while several scores are being added (the panel keeps what is typed);
    // otherwise adding ends and the panel shows the row.
    bool followRow();

    // The checks of a post command in their order; "Post/Add" turns adding several on, the post button turns it off.
    PostDecision decide(PostCommand command, const QString& course, const QString& rating, const QString& slope,
                        const QString& adjusted);
    // The row a post corrects: the selected row when the panel shows it and the date was kept; else a new posting.
    std::optional<HdcpKey> correctionTarget(const std::optional<HdcpKey>& selected, QDate dateBox) const;
    // A posting was added under that key.
    void posted(const HdcpKey& key) { m_plyfld = key.plyfld; m_plyfldno = key.plyfldno; }

    bool adding() const { return m_adding; }
    // Several scores are being added in a row ("Post/Add" pressed, neither the post button nor the grid since).
    bool glob_button4() const { return m_several; }
    QDate plyfld() const { return m_plyfld; }
    int plyfldno() const { return m_plyfldno; }

    QString postCaption() const;
    bool postVisible() const { return m_adding || m_rows > 0; }
    bool postAddVisible() const { return m_adding; }
    bool removeSelectedEnabled() const { return m_rows > 0; }
    bool removeEventEnabled() const { return m_rows > 0; }

private:
    int m_rows = 0;
    bool m_adding = false;
    bool m_several = false;
    QDate m_plyfld;
    int m_plyfldno = -1;
};

} // namespace pinvale
