#pragma once

// Reference model of the score arithmetic of one card, written independently of the database so that the net
// trigger can be checked against it: strokes per hole, net and half-net holes, nines, last-three and last-six sums,
// totals, sums to par and the adjusted score for handicap posting.

#include <array>
#include <cstdint>
#include <optional>

namespace pinvale::test::model {

using Value = std::optional<int>;
using Holes = std::array<Value, 18>;

// Strokes a handicap receives on a hole of stroke index `cap`: one per whole 18 (0 to 4; plus handicaps none), one
// more where the remainder reaches the stroke index, one given back where a plus handicap's remainder leaves the
// stroke index above 18 + remainder. No value for handicaps of 90 and more.
inline Value strokes(int hcp, int cap)
{
    if (hcp >= 90)
        return std::nullopt;
    const int whole = hcp >= 18 ? hcp / 18 : 0;
    const int rest = hcp - 18 * whole;
    if (rest >= cap)
        return whole + 1;
    if (cap > 18 + rest)
        return whole - 1;
    return whole;
}

// (h + 1) / 2 truncated toward zero.
inline int halfHandicap(int h) { return (h + 1) / 2; }

inline Value add(Value a, Value b) { return a && b ? Value(*a + *b) : std::nullopt; }
inline Value sub(Value a, Value b) { return a && b ? Value(*a - *b) : std::nullopt; }

// Sum of holes [first, last] (1-based); empty as soon as one hole is empty.
inline Value sum(const Holes& holes, int first, int last)
{
    Value s = 0;
    for (int h = first; h <= last; ++h)
        s = add(s, holes[h - 1]);
    return s;
}

struct Course
{
    std::array<int, 18> par{};
    std::array<int, 18> cap{};
};

// Sums of one row: nines, last three and last six of each nine, total, and the same relative to par.
struct Sums
{
    Value out, out3, out6, in, in3, in6, tot;
    Value rpOut, rpOut3, rpOut6, rpIn, rpIn3, rpIn6, rpTot;
};

enum class Nine { Eighteen, Front, Back };

struct CardResult
{
    Holes gross{}, net{}, half{};
    Sums grossSums, netSums;
    Nine nine = Nine::Eighteen;
    int halfHdcp = 0;
    Value adjusted; // members with a total only
};

// `holes`: the gross holes as entered (0 = no score); `hdcp`: the row's handicap (empty counts 0 for the nets);
// `ninerEvent`: the tournament plays nine-hole rounds; `member`: the player posts handicap scores.
inline CardResult scoreCard(const std::array<int, 18>& holes, Value hdcp, const Course& course, bool ninerEvent,
                            bool member)
{
    CardResult r;
    const int h = hdcp.value_or(0);
    r.halfHdcp = halfHandicap(h);
    Holes par{};
    for (int i = 0; i < 18; ++i) {
        par[i] = course.par[i];
        if (holes[i] == 0)
            continue;
        r.gross[i] = holes[i];
        r.net[i] = sub(holes[i], strokes(h, course.cap[i]));
        r.half[i] = sub(holes[i], strokes(r.halfHdcp, course.cap[i]));
    }
    const auto nines = [&par](const Holes& row, bool frontComplete, bool backComplete) {
        Sums s;
        if (frontComplete) {
            s.out = sum(row, 1, 9);
            s.out3 = sum(row, 7, 9);
            s.out6 = sum(row, 4, 9);
            s.rpOut = sub(s.out, sum(par, 1, 9));
            s.rpOut3 = sub(s.out3, sum(par, 7, 9));
            s.rpOut6 = sub(s.out6, sum(par, 4, 9));
        }
        if (backComplete) {
            s.in = sum(row, 10, 18);
            s.in3 = sum(row, 16, 18);
            s.in6 = sum(row, 13, 18);
            s.rpIn = sub(s.in, sum(par, 10, 18));
            s.rpIn3 = sub(s.in3, sum(par, 16, 18));
            s.rpIn6 = sub(s.in6, sum(par, 13, 18));
        }
        return s;
    };
    const bool front = sum(r.gross, 1, 9).has_value();
    const bool back = sum(r.gross, 10, 18).has_value();
    r.grossSums = nines(r.gross, front, back);
    r.netSums = nines(r.net, front, back);
    if (front && back) {
        r.nine = Nine::Eighteen;
    } else if (ninerEvent) {
        r.nine = front ? Nine::Front : Nine::Back;
    }
    for (Sums* s : {&r.grossSums, &r.netSums}) {
        switch (r.nine) {
        case Nine::Eighteen:
            s->tot = add(s->out, s->in);
            s->rpTot = add(s->rpOut, s->rpIn);
            break;
        case Nine::Front:
            s->tot = s->out;
            s->rpTot = s->rpOut;
            break;
        case Nine::Back:
            s->tot = s->in;
            s->rpTot = s->rpIn;
            break;
        }
    }
    if (member && r.grossSums.tot) {
        int adj = *r.grossSums.tot;
        for (int i = 0; i < 18; ++i) {
            const bool inPlay = i < 9 ? r.nine != Nine::Back : r.nine != Nine::Front;
            const Value received = strokes(h, course.cap[i]);
            if (!inPlay || !r.gross[i] || !received)
                continue;
            const int most = course.par[i] + 2 + *received;
            if (*r.gross[i] > most)
                adj -= *r.gross[i] - most;
        }
        r.adjusted = adj;
        if (r.nine != Nine::Eighteen) {
            if (!hdcp) {
                r.adjusted.reset();
            } else {
                const int otherPar = r.nine == Nine::Front ? *sum(par, 10, 18) : *sum(par, 1, 9);
                r.adjusted = adj + otherPar + *hdcp / 2;
            }
        }
    }
    return r;
}

// Score differential in tenths: (adjusted - rating) x 113 / slope, computed with five decimals (truncated) and
// rounded half away from zero to one decimal. `rating10k` is the rating in ten-thousandths.
inline std::optional<std::int64_t> differentialTenths(int adjusted, std::int64_t rating10k, int slope)
{
    if (slope == 0)
        return std::nullopt;
    const std::int64_t scaled = (std::int64_t(adjusted) * 10000 - rating10k) * 1130 / slope; // 1e-5 units
    const std::int64_t magnitude = (scaled < 0 ? -scaled : scaled);
    const std::int64_t tenths = (magnitude + 5000) / 10000;
    return scaled < 0 ? -tenths : tenths;
}

} // namespace pinvale::test::model
