#include "engine/core/PathPattern.h"

#include <algorithm>

namespace engine {

PathPattern::PathPattern(std::string_view path) {
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && !(part == "**" && !segments.empty() && segments.back() == "**"))
            segments.emplace_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

// A "**" may match no node at all: reaching it also reaches the position after it.
void PathPattern::Close(State& state) const {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (state[i] && segments[i] == "**") state[i + 1] = 1;
    }
}

PathPattern::State PathPattern::Start() const {
    State state(segments.size() + 1, 0);
    state[0] = 1;
    Close(state);
    return state;
}

PathPattern::State PathPattern::Step(const State& state, std::string_view name) const {
    State next(segments.size() + 1, 0);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!state[i]) continue;
        if (segments[i] == "**") {
            next[i] = 1;  // the node is one more of those "**" spans
        } else if (segments[i] == name) {
            next[i + 1] = 1;
        }
    }
    Close(next);
    return next;
}

bool PathPattern::Dead(const State& state) {
    return std::none_of(state.begin(), state.end(), [](char c) { return c != 0; });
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
