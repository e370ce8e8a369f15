#pragma once
// The loading scene (build index 0): the services that survive into the main scene
// ("ConfigInit", "GameStatus", "LocalInit", "Tips", the ad backend "SDK" when this run has an
// advertising host, each its own root), a "SoundManager", and
// the loading screen "StartLoading", whose controller runs the start-up chain.
namespace engine {
class Scene;
}

inline constexpr const char* LoadingSceneName = "Loading";

void BuildLoadingScene(engine::Scene& scene);
