#pragma once
// Text for URLs.
#include <string>
#include <string_view>

namespace engine {

class Url {
public:
    /// Percent-encoding: RFC 3986 unreserved characters stay, every other byte becomes %XX.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
