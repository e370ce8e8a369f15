#pragma once
// One shape for the game's scene singletons. A class derives as
// `class FishingLogic : public SceneSingleton<FishingLogic>` (or
// `SceneSingleton<MainView, ViewBase>` for a screen) and calls `Publish()` (or
// `PublishSurviving()`) first thing in its Awake; `Instance` is cleared on destroy and on
// destruction, so a world torn down without callbacks never leaves it dangling.
//
// A class that must undo something global when it stops being the instance defines
// `static void Unpublished()`; it runs right after `Instance` is cleared.
#include "engine/core/Component.h"
#include "engine/core/World.h"

template <typename T, typename Base = engine::Component>
class SceneSingleton : public Base {
public:
    /// The live instance, or nullptr while none exists. Valid until that object is destroyed.
    static inline T* Instance = nullptr;

    ~SceneSingleton() override { Unpublish(); }

protected:
    /// A per-scene singleton: the newest instance wins.
    void Publish() {
        Instance = static_cast<T*>(this);
        published = this;
    }

    /// A singleton that survives scene switches: the first instance keeps `Instance`; a later
    /// duplicate destroys its own node and returns false (its Awake should stop there).
    bool PublishSurviving() {
        if (Instance && Instance != static_cast<T*>(this)) {
            engine::World::Get().Destroy(this->GetNode());
            return false;
        }
        Publish();
        engine::World::Get().DontDestroyOnLoad(this->GetNode());
        return true;
    }

    /// Subclasses that override OnDestroy call this too.
    void OnDestroy() override {
        Unpublish();
        Base::OnDestroy();
    }

private:
    // Compared as the base, never cast down: the destructor runs after T's part is gone.
    static inline const SceneSingleton* published = nullptr;

    void Unpublish() {
        if (published != this) return;
        published = nullptr;
        Instance = nullptr;
        if constexpr (requires { T::Unpublished(); }) T::Unpublished();
    }
};
