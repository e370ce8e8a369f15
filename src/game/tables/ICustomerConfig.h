#pragma once
// One customer of the CustomerConfig table.
#include <string>

class ICustomerConfig {
public:
    int id = 0;              ///< template and picture number
    int sortId = 0;          ///< unlock order, the key
    int type = 0;            ///< 2: brings a fish covered in barnacles instead of eating
    std::string name;        ///< localisation key of the display name
    int degree = 0;          ///< hunger to satisfy; for type 2 the barnacle total
    int cash = 0;            ///< money paid when satisfied (type 2: times the cleaned share)
    int like = 0;            ///< nothing reads it
    float likeRatio = 0.0f;  ///< nothing reads it
    int weight = 0;          ///< weight in the draw of the next customer
    int endurance = 0;       ///< durability of each barnacle tile
    float modelSize = 0.0f;  ///< nothing reads it
};
