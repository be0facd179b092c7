/*
 * Turns the tournament's skins and junk options into the results form's tab state and the six
 * filter captions. Individual junk counts only when the skins are played as one course group. The
 * individual captions are set first, and the team block then overwrites some of them, so the order
 * of the blocks decides the final text.
 */
#include "scoring/results/SkinsJunkMenus.h"

namespace pinvale::results {

SkinsJunkMenus skins_junk_menus(const SkinsJunkOptions& o)
{
    SkinsJunkMenus menus;
    auto& items = menus.items;
    const auto set = [&items](FilterItemIndex item, const char* caption) {
        items[item].caption = QString::fromLatin1(caption);
    };
    menus.tabVisible = o.skins || o.teamSkins;
    menus.eventJunkPage = o.teamJunk;
    menus.eventSkinsPage = o.teamSkins;

    // Example: multipleCourses true with spanTees false gives false, which turns off individual
    // junk and skips the team block below.
    const bool oneGroup = !o.multipleCourses || o.spanTees;
    const bool junk = o.junk && oneGroup;
    menus.individualJunk = junk;
    if (junk) {
        menus.tabCaption = QStringLiteral("Skins/Junk");
        set(IncludeIndividual, "Include Indiv Skins/Junk");
        items[IncludeTeam].visible = false;
        set(IncludeAll, "Include All Skins/Junk");
        set(ExcludeAll, "Exclude Skins/Junk");
        set(IndividualOnly, "Indiv Skins/Junk Only");
    } else {
        set(IncludeIndividual, "Include Indiv Skins");
        set(IncludeAll, "Include All Skins");
        set(ExcludeAll, "Exclude Skins");
    }

    if (o.teamSkins && oneGroup) {
        if (o.teamJunk) {
            menus.tabCaption = QStringLiteral("Skins/Junk");
            set(IncludeTeam, "Include Team Skins/Junk");
            set(IncludeAll, "Include All Skins/Junk");
            set(ExcludeAll, "Exclude All Skins/Junk");
            set(TeamOnly, "Team Skins/Junk Only");
        } else {
            set(IncludeTeam, "Include Team Skins");
            if (!o.skins && !junk)
                set(ExcludeAll, "Exclude Team Skins");
            set(TeamOnly, "Team Skins Only");
        }
        // This runs after the team-junk captions. With individual skins and no junk, ExcludeAll
        // ends as "Exclude All Skins" even when team junk had set "Exclude All Skins/Junk".
        if (o.skins && !junk) {
            set(IncludeIndividual, "Include Indiv Skins");
            set(IndividualOnly, "Individual Skins Only");
            set(ExcludeAll, "Exclude All Skins");
        } else if (!o.skins && !junk) {
            items[IncludeIndividual].visible = false;
            items[IndividualOnly].visible = false;
        }
        // IncludeTeam is shown again here because the junk branch above hid it.
        items[IncludeTeam].visible = true;
        items[TeamOnly].visible = true;
    } else if (o.skins && !junk) {
        menus.tabCaption = QStringLiteral(" Skins ");
        set(IncludeIndividual, "Include Indiv Skins");
        items[IncludeTeam].visible = false;
        set(IncludeAll, "Include Skins");
        set(ExcludeAll, "Exclude Skins");
        set(IndividualOnly, "Individual Skins Only");
        items[TeamOnly].visible = false;
    }
    return menus;
}

} // namespace pinvale::results
