/*
 * Matches a chain of node names against a pattern by tracking the set of positions it could have
 * reached. The constructor cuts the pattern into segments, Start gives the set before any name,
 * and Step turns one set into the next, so a tree walk can share a parent's state among its
 * children.
 */
#include "engine/core/PathPattern.h"

#include <algorithm>

namespace engine {

PathPattern::PathPattern(std::string_view path) {
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && !(part == "**" && !segments.empty() && segments.back() == "**")) {
            segments.emplace_back(part);
            anyNodes.push_back(part == "**");
        }
        // Needed for the last segment: npos + 1 wraps to 0, which would remove nothing and loop
        // for ever.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

void PathPattern::State::Set(std::size_t i) {
    // Position 70 is bit 6 of high[0]. Blank must have sized `high` first.
    if (i < 64)
        low |= std::uint64_t{1} << i;
    else
        high[i / 64 - 1] |= std::uint64_t{1} << (i % 64);
}

bool PathPattern::State::Any() const {
    return low != 0 || std::any_of(high.begin(), high.end(), [](std::uint64_t w) { return w != 0; });
}

PathPattern::State PathPattern::Blank() const {
    State state;
    // Positions 0 .. segments.size(); those from 64 on need words of their own.
    if (segments.size() >= 64) state.high.assign(segments.size() / 64, 0);
    return state;
}

// A "**" may match no node at all: reaching it also reaches the position after it.
void PathPattern::Close(State& state) const {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (anyNodes[i] && state.Test(i)) state.Set(i + 1);
    }
}

PathPattern::State PathPattern::Start() const {
    State state = Blank();
    state.Set(0);
    Close(state);
    return state;
}

PathPattern::State PathPattern::Step(const State& state, std::string_view name) const {
    State next = Blank();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!state.Test(i)) continue;
        if (anyNodes[i]) {
            next.Set(i);  // the node is one more of those "**" spans
        } else if (segments[i] == name) {
            next.Set(i + 1);
        }
    }
    Close(next);
    return next;
}

bool PathPattern::Matches(const std::vector<std::string_view>& names) const {
    if (Empty()) return false;
    State state = Start();
    for (std::string_view name : names) {
        state = Step(state, name);
        if (Dead(state)) return false;
    }
    return Matched(state);
}

}  // namespace engine
