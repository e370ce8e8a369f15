#pragma once
// A table's text as aligned columns for reading in a terminal.
#include <string>
#include <string_view>

/// Each field padded to its column's width (East Asian wide characters count two cells); the
/// header is underlined. Lines are split as the game splits them (CR LF).
std::string ShowTable(std::string_view text);
