#pragma once

#include "core/util/MailSettings.h"
#include "output/pictures/LeaderBoardRun.h"

#include <functional>

class QWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

// What the results printing dialog does with large-type pages in modes 6 to 12, for one opening of the dialog:
// "Create LB" (pictures, then the e-mail step when its box is ticked), the preview's Save, and the pages
// themselves prepared with the club's or sponsor's lines and logo.
class LeaderBoardPictures
{
public:
    explicit LeaderBoardPictures(ScreenContext& context);

    // The mail route (read from pinvale.ini unless a test sets it).
    std::function<MailSettings()> mailSettings = LoadMailSettings;
    // Told when the mode 7 walk starts (true) and ends (false): the dialog is disabled meanwhile, as the walk passes
    // through the message queue.
    std::function<void(bool running)> onWalk;

    // The prepared pages of the input, branded as the tournament's "Use Sponsor" says.
    report::PageModel pages(const LeaderBoardInput& input) const;

    // "Create LB": the file is asked for once; mode 7 walks the catalogue. Returns every picture made since the
    // dialog opened (fns). A failure is shown; otherwise the end message follows, unless the e-mail step does.
    QStringList makePictures(const LeaderBoardInput& input, int roundofInterest, results::CatalogueWalk* catalogue,
                             bool emailFollows, QWidget* parent = nullptr);
    // The e-mail step after "Create LB" with "Email jpegs to member participants" ticked, then the end message.
    void email(const TournamentKey& key, QWidget* parent = nullptr);
    // Both, as the dialog's "Create LB" runs them.
    void create(const LeaderBoardInput& input, int roundofInterest, results::CatalogueWalk* catalogue,
                bool emailTicked, QWidget* parent = nullptr);

    // The preview's Save: pictures of the previewed pages with the current game number; never e-mailed.
    void savePreview(const report::PageModel& pages, int evidx, QWidget* parent = nullptr);

    const PictureRunState& state() const { return m_state; }

private:
    QString askForFile(QWidget* parent) const;
    void rememberFolder();

    ScreenContext& m_context;
    PictureRunState m_state;
    QString m_lastChosen;
    bool m_lastFailed = false;
};

} // namespace pinvale::output
