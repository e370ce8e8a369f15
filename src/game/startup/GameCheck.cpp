#include "startup/GameCheck.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tables/ConfigInit.h"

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
    // Asked for while this scene is being built, the switch happens at the frame's end.
    engine::World::Get().LoadScene(0);
}
