// The path matcher: the first input line is a pattern, the rest a chain of names. The answer
// must agree with a plain backtracking matcher on short inputs, and come fast on long ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PathPattern.h"

namespace {

// Reference: the obvious recursive definition, on the same segments the matcher keeps.
bool Reference(const std::vector<std::string>& p, std::size_t i, const std::vector<std::string_view>& n,
               std::size_t k) {
    if (i == p.size()) return k == n.size();
    if (p[i] == "**") {
        for (std::size_t j = k; j <= n.size(); ++j)
            if (Reference(p, i + 1, n, j)) return true;
        return false;
    }
    return k < n.size() && n[k] == p[i] && Reference(p, i + 1, n, k + 1);
}

std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> out;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty() && !(part == "**" && !out.empty() && out.back() == "**")) out.emplace_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const std::string_view path = input.substr(0, newline);
    std::vector<std::string_view> names;
    if (newline != std::string_view::npos) {
        std::string_view rest = input.substr(newline + 1);
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            names.push_back(rest.substr(0, slash));
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
    }
    const engine::PathPattern pattern(path);
    const bool matched = pattern.Matches(names);
    const auto segments = Segments(path);
    if (segments.size() <= 8 && names.size() <= 8 && !segments.empty() && matched != Reference(segments, 0, names, 0))
        std::abort();
    return 0;
}
