#pragma once
// Where the read-only records get their localised texts (names, attribute lines) from.
// The localisation service installs its lookup when it has loaded; the records do not depend
// on that service, so the tables parse and test without it.
#include <functional>
#include <string>
#include <string_view>

class TextLookup {
public:
    using Function = std::function<std::string(std::string_view key)>;

    /// Replaces the lookup; an empty function removes it.
    static void Install(Function lookup);
    /// The text of `key` in the current language; empty while no lookup is installed, the
    /// same as a missing key.
    static std::string Get(std::string_view key);

private:
    static Function& Current();
};
