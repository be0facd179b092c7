/*
 * Maps each member view to the SQL condition that selects its members and to the gender it fixes;
 * All has no gender condition and fixes no gender.
 */
#include "members/membership/MemberView.h"

namespace pinvale {

QString memberViewFilter(MemberView view)
{
    switch (view) {
    case MemberView::Men:
        // A NULL DELETED counts as not deleted.
        return QStringLiteral("(GENDER = 'M') AND (DELETED = 0 OR DELETED IS NULL)");
    case MemberView::Women:
        return QStringLiteral("(GENDER = 'F') AND (DELETED = 0 OR DELETED IS NULL)");
    case MemberView::All:
        break;
    }
    return QStringLiteral("(DELETED = 0 OR DELETED IS NULL)");
}

QString memberViewGender(MemberView view)
{
    switch (view) {
    case MemberView::Men:
        return QStringLiteral("M");
    case MemberView::Women:
        return QStringLiteral("F");
    case MemberView::All:
        break;
    }
    // Empty means the view fixes no gender; newMemberGender then uses the last one chosen.
    return {};
}

} // namespace pinvale
