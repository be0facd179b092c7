#pragma once

#include "scoring/results/SkinsJunkSession.h"

#include <QWidget>

#include <memory>

class QTabWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::results {

class JunkPage;
class SkinsPage;

// The results form's "Skins/Junk" tab: its five sub-pages over one session. Each sub-page change posts the rows and
// commits with retaining, then prepares and calculates the page chosen.
class SkinsJunkTab : public QWidget
{
    Q_OBJECT

public:
    enum SubPage
    {
        IndividualSkins,
        IndividualJunk,
        EventSkins,
        EventJunk,
        SkinDetails,
    };

    SkinsJunkTab(ScreenContext& context, SkinsJunkSetup setup, QWidget* parent = nullptr);
    ~SkinsJunkTab() override;

    SkinsJunkSession& session() { return *m_session; }
    QTabWidget* pages() const { return m_pages; }
    // The tab's caption as skins_junk_menus gives it.
    QString caption() const;

    // The "Skins/Junk" page was opened: the sub-page on top is prepared and calculated.
    void opened();
    // Another main page was chosen: post_skins_junk and the commit.
    void left();
    // The form's currency boxes changed: the session converts with `conversion` from now on.
    void setConversion(CurrencyConversion conversion);
    // The amounts of the sub-page on top are worked out again, its choices (round, game, span tees) kept.
    void recalculate();

private:
    void PCSChange(int index);
    void postAndCommit();
    void prepare(int index);
    void chooseGame(int index);
    void openSkinsWindow();

    ScreenContext& m_context;
    std::unique_ptr<SkinsJunkSession> m_session;
    QTabWidget* m_pages = nullptr;
    SkinsPage *m_individualSkins = nullptr, *m_eventSkins = nullptr;
    JunkPage *m_individualJunk = nullptr, *m_eventJunk = nullptr;
    int m_lastSkinPage = 0;
};

} // namespace pinvale::results
