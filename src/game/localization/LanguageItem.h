#pragma once
// Which column of the localisation table serves a system language.
#include <string>

#include "engine/platform/SystemLanguage.h"

class LanguageItem {
public:
    std::string name;  ///< a column name of the table ("cn", "en")
    engine::SystemLanguage language = engine::SystemLanguage::English;
};
