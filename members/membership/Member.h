#pragma once

#include <QString>

#include <optional>

namespace pinvale {

// One PLAYERS row as the membership screens edit it. An empty index is "no index".
struct Member
{
    int id = 0;
    QString member;       // the club's own member number
    QString pname;        // "Last, First", rebuilt on every save
    QString fname;
    QString lname;
    QString gender;       // "M" or "F"
    std::optional<double> hdcp;
    QString usgatag;      // number in an outside handicap system
    QString email;
    QString cellphone;

    bool operator==(const Member&) const = default;
};

} // namespace pinvale
