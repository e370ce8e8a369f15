#pragma once
// What start-up tests begin from: a sandbox (an empty data folder, the wall clock at a fixed
// morning, no player record in memory) and an assets root with nothing of it cached yet.
#include <filesystem>

#include "engine/core/Resources.h"
#include "game/Sandbox.h"
#include "services/ResourceManager.h"

class FreshInstall {
public:
    explicit FreshInstall(const std::filesystem::path& assets) {
        engine::Resources::SetRoot(assets);
        ResourceManager::Single().Dispose();
    }

    Sandbox sandbox;
    const std::filesystem::path folder = sandbox.Folder();
};
