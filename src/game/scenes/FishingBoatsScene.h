#pragma once
// The main scene "FishingBoats" (build index 1): the start-up guard, the scenery, the camera
// rig and the canvas that the screens build on.
//
// Roots: "GameCheck" (first, so the guard wakes before anything else), "Scenery" (see
// SkyScenery.h, DeckScenery.h, WaterColumnScenery.h, plus the markers "playerCameraPos" and
// "customerParent"), "CameraRig" with the world camera "Main Camera", "SoundManager", and
// "Canvas" with the small popups ("Notice", "SettingView", "ShareView", hidden) on which the
// screens build, "MainView", "scrapeParent" (where the scraping scene space goes) and
// "ScrapeView".
namespace engine {
class Scene;
}

void BuildFishingBoatsScene(engine::Scene& scene);
