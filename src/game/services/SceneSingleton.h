#pragma once
// One shape for the game's scene singletons. A class derives as
// `class FishingLogic : public SceneSingleton<FishingLogic>` and calls `Publish()` (or
// `PublishSurviving()`) first thing in its Awake; `Instance` is cleared on destroy and on
// destruction, so a world torn down without callbacks never leaves it dangling.
#include "engine/core/Component.h"
#include "engine/core/World.h"

template <typename T>
class SceneSingleton : public engine::Component {
public:
    /// The live instance, or nullptr while none exists. Valid until that object is destroyed.
    static inline T* Instance = nullptr;

    ~SceneSingleton() override { Unpublish(); }

protected:
    /// A per-scene singleton: the newest instance wins.
    void Publish() { Instance = static_cast<T*>(this); }

    /// A singleton that survives scene switches: the first instance keeps `Instance`; a later
    /// duplicate destroys its own node and returns false (its Awake should stop there).
    bool PublishSurviving() {
        T* self = static_cast<T*>(this);
        if (Instance && Instance != self) {
            engine::World::Get().Destroy(GetNode());
            return false;
        }
        Instance = self;
        engine::World::Get().DontDestroyOnLoad(GetNode());
        return true;
    }

    /// Subclasses that override OnDestroy call this too.
    void OnDestroy() override { Unpublish(); }

private:
    void Unpublish() {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};
