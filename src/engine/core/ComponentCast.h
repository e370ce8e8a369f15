#pragma once
// Component lookups by class without a dynamic_cast per component and query. Every component
// is made by Node::AddComponent<T>, so its complete class is known then; where a base (or an
// interface) of that class sits inside it never changes, so it is found by one dynamic_cast per
// (class, base) pair and read from a table afterwards. Main thread only, like the scene graph.
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

/// What lookups learned about one complete component class.
struct ComponentClass {
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t NotABase = std::numeric_limits<std::ptrdiff_t>::min();
    /// By base slot: where that base starts from the Component part, NotABase or Unknown.
    std::vector<std::ptrdiff_t> baseOffsets;
};

template <typename T>
ComponentClass& ClassOf() {
    static ComponentClass info;
    return info;
}

int NextBaseSlot();

template <typename T>
int BaseSlot() {
    static const int slot = NextBaseSlot();
    return slot;
}

/// `c` as a T, or nullptr when its class does not derive from T; what dynamic_cast<T*> gives.
template <typename T>
T* CastComponent(const ComponentClass& cls, Component* c) {
    using Base = std::remove_cv_t<T>;
    auto& offsets = const_cast<ComponentClass&>(cls).baseOffsets;
    const auto slot = static_cast<std::size_t>(BaseSlot<Base>());
    if (slot >= offsets.size()) offsets.resize(slot + 1, ComponentClass::Unknown);
    std::ptrdiff_t& offset = offsets[slot];
    if (offset == ComponentClass::Unknown) {
        auto* base = dynamic_cast<Base*>(c);
        offset = base ? reinterpret_cast<char*>(base) - reinterpret_cast<char*>(c) : ComponentClass::NotABase;
    }
    if (offset == ComponentClass::NotABase) return nullptr;
    return reinterpret_cast<Base*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace detail
}  // namespace engine
