#pragma once

#include <QString>

#include <array>

// What the tournament's skins and junk options make of the results form: the "Skins/Junk" tab's caption and
// sub-pages, and the captions of merged pay's skins/junk filter.
namespace pinvale::results {

struct SkinsJunkOptions
{
    bool junk = false;            // the tournament's "Junk"
    bool multipleCourses = false; // "Multiple Courses/Tees per Round"
    bool spanTees = false;        // "Skins/Junk  span tees"
    bool skins = false;           // individual skins
    bool teamSkins = false;
    bool teamJunk = false;
};

struct FilterItem
{
    QString caption;
    bool visible = true;
};

// Merged pay's filter items, in menu order.
enum FilterItemIndex
{
    IncludeIndividual,
    IncludeTeam,
    IncludeAll,
    ExcludeAll,
    IndividualOnly,
    TeamOnly,
};

struct SkinsJunkMenus
{
    bool individualJunk = false; // individual junk in play: its sub-page and the junk-in-skins boxes show
    bool tabVisible = false;
    QString tabCaption = QStringLiteral("Skins/Junk");
    bool eventSkinsPage = false, eventJunkPage = false;
    std::array<FilterItem, 6> items{{{QStringLiteral("Include Indiv Skins/Junk")},
                                     {QStringLiteral("Include Team Skins/Junk")},
                                     {QStringLiteral("Include All Skins/Junk")},
                                     {QStringLiteral("Exclude All Skins/Junk")},
                                     {QStringLiteral("Indiv Skins/Junk Only")},
                                     {QStringLiteral("Team Skins/Junk Only")}}};
};

SkinsJunkMenus skins_junk_menus(const SkinsJunkOptions& options);

} // namespace pinvale::results
