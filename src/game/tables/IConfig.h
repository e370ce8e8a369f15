#pragma once
// The global values of the Config table, set by field name.

class IConfig {
public:
    int fishMax = 0;
    int meatMax = 0;
    /// Money for claiming a completed album tab, tabs 1 to 4 ("albumReward1" … "albumReward4").
    int albumReward[4] = {0, 0, 0, 0};

    /// The reward of album tab `tab` (1 to 4); 0 for any other tab.
    int AlbumReward(int tab) const { return tab >= 1 && tab <= 4 ? albumReward[tab - 1] : 0; }
};
