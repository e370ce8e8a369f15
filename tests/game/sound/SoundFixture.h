#pragma once
// A world with the sound device open (dummy driver), an assets root in a temp folder holding a
// short clip for every name the game plays, and a preferences store in that folder.
#include <string>
#include <vector>

#include "audio/AudioFixture.h"
#include "engine/platform/Preferences.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"

inline const std::vector<std::string> kMusicNames = {"AboveWater", "UnderWater"};
inline const std::vector<std::string> kEffectNames = {"HookSplashIn", "HookSplashOut", "ReelingDrop", "FishHit",
                                                      "UIClick",      "ShopOpen",      "PopOff",      "Crack",
                                                      "scrape_1",     "knife_1",       "Bell",        "Meat",
                                                      "Money_1",      "cutomerCome",   "customerEat", "WalkAwaySplash"};

class SoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        for (const auto& name : kMusicNames) WriteToneWav(root / "Audio" / (name + ".wav"), 2.0);
        for (const auto& name : kEffectNames) WriteToneWav(root / "Audio" / (name + ".wav"), 0.5);
        ResourceManager::Single().Dispose();  // clips cached from an earlier test's folder
        engine::Preferences::Open(PrefsFile());
    }
    void TearDown() override {
        FreeWorld();                  // what its components hand off on the way out is this test's
        engine::Preferences::Save();  // nothing pending for the next test's store
        ResourceManager::Single().Dispose();
        AudioTest::TearDown();
    }

    std::filesystem::path PrefsFile() const { return root / "prefs.json"; }
    /// Saves the store, opens another one and then this one again, as a restart would.
    void ReopenPreferences() {
        ASSERT_TRUE(engine::Preferences::Save());
        engine::Preferences::Open(root / "other.json");
        engine::Preferences::Open(PrefsFile());
    }
    /// Level of the latest start of `clip`, switches included; -1 when it never started.
    static float LastLevel(const std::string& clip) {
        const auto& plays = engine::Audio::RecentPlays();
        for (auto it = plays.rbegin(); it != plays.rend(); ++it)
            if (it->clip == clip) return it->volume;
        return -1;
    }
};
