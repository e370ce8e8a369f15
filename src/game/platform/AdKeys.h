#pragma once
// Advertising placements. Every call site of the game passes key1; the other keys exist for
// placements a host may define later.
#include <cstdint>

enum class AdKeys : std::int32_t {
    key1 = 0,
    key2 = 1,
    key3 = 2,
    key4 = 3,
    key5 = 4,
    key6 = 5,
    key7 = 6,
    key8 = 7,
    key9 = 8,
    key10 = 9,
};
