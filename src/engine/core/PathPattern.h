#pragma once
// A node path pattern: "/"-separated names from a scene root, where a "**" segment matches any
// number of nodes ("**/btnOK", "ResultView/**/btnOK"). Matching walks down the tree one name at
// a time, keeping the set of pattern positions still possible, so a node costs time linear in
// the pattern's length however many "**" it holds, and nothing recurses.
#include <cstddef>
#include <cstdint>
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
    /// position, the last meaning "the whole pattern matched". The first 64 positions are kept
    /// in place, so the driver's short paths walk a tree without allocating.
    class State {
    public:
        bool Test(std::size_t i) const { return i < 64 ? (low >> i) & 1 : (high[i / 64 - 1] >> (i % 64)) & 1; }
        void Set(std::size_t i);
        bool Any() const;

    private:
        friend class PathPattern;
        std::uint64_t low = 0;
        std::vector<std::uint64_t> high;  // positions from 64 on, for long patterns only
    };
    /// Before any name.
    State Start() const;
    /// After one more name (the next node down). An empty-handed state (all 0) can never match
    /// again, so the caller may skip that node's children.
    State Step(const State& state, std::string_view name) const;
    bool Matched(const State& state) const { return state.Test(segments.size()); }
    static bool Dead(const State& state) { return !state.Any(); }

    /// Whether the chain of names (root first) matches the whole pattern.
    bool Matches(const std::vector<std::string_view>& names) const;

private:
    State Blank() const;
    void Close(State& state) const;

    std::vector<std::string> segments;
    std::vector<char> anyNodes;  // per segment: whether it is "**"
};

}  // namespace engine
