/*
 * Holds one replaceable lookup function for the whole program and forwards keys to it.
 */
#include "tables/TextLookup.h"

#include <utility>

TextLookup::Function& TextLookup::Current() {
    // Created on first use, so Install does not depend on the order in which static objects are
    // built.
    static Function lookup;
    return lookup;
}

void TextLookup::Install(Function lookup) { Current() = std::move(lookup); }

std::string TextLookup::Get(std::string_view key) {
    const Function& lookup = Current();
    return lookup ? lookup(key) : std::string{};
}
