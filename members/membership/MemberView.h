#pragma once

#include <QString>

namespace pinvale {

// The membership screen's "View", which its handicap grid and member list follow too.
enum class MemberView { Men, Women, All };

// The WHERE condition of a view (fixed text; no value of the user's reaches it). Members with an empty DELETED
// are active members like those with 0.
QString memberViewFilter(MemberView view);

// The gender a view keeps ("M", "F"), empty for All.
QString memberViewGender(MemberView view);

} // namespace pinvale
