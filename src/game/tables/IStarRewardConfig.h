#pragma once
// One box of the album's star bar, from the StarRewardConfig table.
#include <utility>
#include <vector>

class IStarRewardConfig {
public:
    int id = 0;
    int condition = 0;  ///< album stars needed to open the box
    /// Prop id (a GameConfig::PropType value) and amount, in the row's order; prop ids unique.
    std::vector<std::pair<int, int>> rewards;
};
