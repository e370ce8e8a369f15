#pragma once
// A loaded scene: a name, a build index and the root nodes it owns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    /// Creates an active root node owned by this scene.
    Node& CreateRoot(std::string nodeName);
    std::vector<Node*> Roots() const;
    /// First node matching the "/"-separated path from a root ("MainView/mainPanel").
    Node* Find(const std::string& path) const;

private:
    friend class Node;
    friend class World;
    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<Node>> roots;
};

/// Builds the content of a scene when it is loaded.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
