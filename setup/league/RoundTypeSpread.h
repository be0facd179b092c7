#pragma once

#include <functional>

class QString;

namespace pinvale {

// "Change for all rounds from here?": asked on the first change of a round's type; Yes makes that change and every
// later one copy to the following rounds without asking, No stops both the question and the copying. The state
// lasts while the league screen is open.
class RoundTypeSpread
{
public:
    using Ask = std::function<bool(const QString&)>;

    // The operator changed a round's type: true when the later rounds take the same type.
    bool copyToLaterRounds(const Ask& ask);

private:
    enum class State { Ask, Copy, Stopped };
    State m_state = State::Ask;
};

} // namespace pinvale
