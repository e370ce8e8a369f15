/*
 * Derives a prop's shown name and picture key from its one name field.
 */
#include "tables/IPropConfig.h"

#include "tables/TextLookup.h"

std::string IPropConfig::PropName() const { return TextLookup::Get(name); }

std::string IPropConfig::PropIcon() const { return "Image/prop/" + name; }
