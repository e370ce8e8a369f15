/*
 * Derives a prop's displayed text and picture path from the same `name`, which must therefore
 * match both a text key and a picture.
 */
#include "csv/IPropConfig.h"

#include "csv/TextLookup.h"

std::string IPropConfig::PropName() const { return TextLookup::Get(name); }

std::string IPropConfig::PropIcon() const { return "Image/prop/" + name; }
