#pragma once
// A node path pattern: "/"-separated names from a scene root, where a "**" segment matches any
// number of nodes ("**/btnOK", "ResultView/**/btnOK"). Matching walks down the tree one name at
// a time, keeping the set of pattern positions still possible, so a node costs time linear in
// the pattern's length however many "**" it holds, and nothing recurses.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PathPattern {
public:
    /// Empty segments ("a//b", a leading "/") are ignored; runs of "**" count as one.
    explicit PathPattern(std::string_view path);

    bool Empty() const { return segments.empty(); }

    /// Which pattern positions are still possible after some chain of names; one flag per
    /// position, the last meaning "the whole pattern matched".
    using State = std::vector<char>;
    /// Before any name.
    State Start() const;
    /// After one more name (the next node down). An empty-handed state (all 0) can never match
    /// again, so the caller may skip that node's children.
    State Step(const State& state, std::string_view name) const;
    bool Matched(const State& state) const { return state.back() != 0; }
    static bool Dead(const State& state);

    /// Whether the chain of names (root first) matches the whole pattern.
    bool Matches(const std::vector<std::string_view>& names) const;

private:
    void Close(State& state) const;

    std::vector<std::string> segments;
};

}  // namespace engine
