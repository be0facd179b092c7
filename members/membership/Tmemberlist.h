#pragma once

#include "core/report/Report.h"
#include "members/membership/Member.h"

#include <vector>

namespace pinvale {

// The member list report: US Letter portrait, the members in three columns (down, then across), each line the
// member's PNAME on the left and MEMBER on the right, "Membership Listing" centred at the top of every page and
// "Page " with the page number at its foot. It prints exactly the rows it is given, in their order (the membership
// screen hands it its current view).
class Tmemberlist
{
public:
    explicit Tmemberlist(std::vector<Member> members);
    Tmemberlist(const Tmemberlist&) = delete;
    Tmemberlist& operator=(const Tmemberlist&) = delete;

    report::Report& report() { return m_report; }

private:
    std::vector<Member> m_members;
    report::Report m_report;
};

} // namespace pinvale
