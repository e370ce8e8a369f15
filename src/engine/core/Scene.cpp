/*
 * Creates and looks up a scene's root nodes, passing over roots that are marked destroyed but
 * still in the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(std::string name_, int buildIndex_) : name(std::move(name_)), buildIndex(buildIndex_) {}

Scene::~Scene() = default;

Node& Scene::CreateRoot(std::string nodeName) {
    roots.push_back(std::unique_ptr<Node>(new Node(std::move(nodeName), this)));
    return *roots.back();
}

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> out;
    for (auto& r : roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

Node* Scene::Find(const std::string& path) const {
    const auto slash = path.find('/');
    // "MainView/mainPanel" gives "MainView"; without a slash the whole path is taken.
    const std::string first = path.substr(0, slash);
    for (auto& r : roots) {
        if (r->IsDestroyed() || r->Name() != first) continue;
        if (slash == std::string::npos) return r.get();
        // A miss below one root moves on to the next, as several roots may share a name.
        if (Node* n = r->Find(std::string_view(path).substr(slash + 1))) return n;
    }
    return nullptr;
}

}  // namespace engine
