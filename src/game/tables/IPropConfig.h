#pragma once
// One prop of the PropConfig table (the things star rewards pay).
#include <string>

class IPropConfig {
public:
    int id = 0;        ///< a GameConfig::PropType value, the key
    std::string name;  ///< localisation key, and the picture's name under "Image/prop/"

    /// The localised name.
    std::string PropName() const;
    /// Resource key of the prop picture, "Image/prop/" + name.
    std::string PropIcon() const;
};
