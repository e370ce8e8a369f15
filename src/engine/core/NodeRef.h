#pragma once
// Weak handles to scene objects. They read as gone the moment the object is destroyed,
// although the memory itself is released only at the end of the frame.
#include <memory>
#include <type_traits>

namespace engine {

class Node;
class Component;

/// Shared liveness cell: `target` is cleared when the object is destroyed.
template <typename T>
struct LifeCell {
    T* target = nullptr;
};

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(std::shared_ptr<LifeCell<T>> cell) : cell(std::move(cell)) {}

    /// The object, or nullptr once destroyed. Do not keep the raw pointer across frames.
    T* Get() const { return cell ? cell->target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }

private:
    std::shared_ptr<LifeCell<T>> cell;
};

using NodeRef = WeakRef<Node>;

/// Typed weak handle to a component; gone when the component or its node is destroyed.
template <typename T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(std::shared_ptr<LifeCell<Component>> cell, T* typed) : cell(std::move(cell)), typed(typed) {}
    /// A handle to a derived class reads as one to its base.
    template <typename U>
    requires std::is_convertible_v<U*, T*> ComponentRef(const ComponentRef<U>& other)
        : cell(other.cell), typed(other.typed) {}

    T* Get() const { return cell && cell->target ? typed : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    template <typename U>
    friend class ComponentRef;

    std::shared_ptr<LifeCell<Component>> cell;
    T* typed = nullptr;
};

/// A handle typed as the component's own class: `RefTo(button)` is a ComponentRef<Button>.
template <typename T>
ComponentRef<T> RefTo(T& component) {
    return component.RefAs(&component);
}

}  // namespace engine
