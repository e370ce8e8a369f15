#include "engine/core/Prefabs.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Hashed: the keys share long "prefab/…" heads, which an ordered search compares again and
// again, and a model's every piece is built through here.
std::unordered_map<std::string, Prefabs::Builder>& Registry() {
    static std::unordered_map<std::string, Prefabs::Builder> registry;
    return registry;
}

}  // namespace

void Prefabs::Register(const std::string& key, Builder build) { Registry()[key] = std::move(build); }

bool Prefabs::Has(const std::string& key) { return Registry().count(key) > 0; }

Node* Prefabs::Instantiate(const std::string& key, Node* parent) {
    auto it = Registry().find(key);
    if (it == Registry().end()) {
        Log::Error("object template {} is not registered", key);
        return nullptr;
    }
    const auto slash = key.rfind('/');
    World::BuildScope scope;
    Node& node = World::Get().CreateNode(slash == std::string::npos ? key : key.substr(slash + 1), parent);
    it->second(node);
    return &node;
}

void Prefabs::Clear() { Registry().clear(); }

}  // namespace engine
