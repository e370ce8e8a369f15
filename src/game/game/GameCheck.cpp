#include "game/GameCheck.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ConfigInit.h"

void GameCheck::Awake() {
    if (ConfigInit::Instance) return;
    engine::Log::Warning("未经启动进入主场景，返回加载场景");
    // The scene's other objects would wake into missing services; they stay asleep until
    // the switch removes them.
    engine::Node* own = &GetNode();
    while (own->Parent()) own = own->Parent();
    if (auto* scene = own->GetScene())
        for (engine::Node* root : scene->Roots())
            if (root != own) root->SetActive(false);
    auto& world = engine::World::Get();
    if (world.InFrame()) {
        world.LoadScene(0);
    } else {
        // Opened as the first scene: the world is still building it, and a scene cannot be
        // replaced from inside its own build.
        StartCoroutine(LoadNextFrame());
    }
}

engine::Routine GameCheck::LoadNextFrame() {
    co_await engine::NextFrame{};
    engine::World::Get().LoadScene(0);
}
