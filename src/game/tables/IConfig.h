#pragma once
// The global values of the Config table, set by field name.

class IConfig {
public:
    int fishMax = 0;
    int meatMax = 0;
};
