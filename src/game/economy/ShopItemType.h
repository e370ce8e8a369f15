#pragma once
// The four pieces of equipment the shop sells, in the order of its tab buttons.
#include <cstdint>

enum class ShopItemType : std::int32_t { Knife = 0, Rod = 1, Hook = 2, HookMaterial = 3 };

inline constexpr int ShopItemTypeCount = 4;

/// The enumeration name ("Knife", "HookMaterial"), as the tab switch logs it.
inline const char* ShopItemTypeName(ShopItemType type) {
    switch (type) {
        case ShopItemType::Knife: return "Knife";
        case ShopItemType::Rod: return "Rod";
        case ShopItemType::Hook: return "Hook";
        case ShopItemType::HookMaterial: return "HookMaterial";
    }
    return "?";
}
