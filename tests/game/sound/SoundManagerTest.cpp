/*
 * Drives the sound manager against the dummy audio device and checks what the audio layer then
 * reports. Each test gets its manager from Build, plays clips by name, and reads the outcome back
 * as play counts, the current music clip, voice levels or log lines. The tests about stored
 * volumes and switches write the preferences before Build, because the manager takes its starting
 * volumes from them. Where a test makes more than one manager, it destroys the old node and steps
 * a frame before building the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "game/sound/SoundFixture.h"
#include "platform/DataCenter.h"

using engine::Audio;
using engine::AudioChannel;

namespace {

// A manager built the way the scenes build it; `defaults` set before it reads the preferences.
SoundManager& Build(float defMusic = 1, float defSound = 1) {
    // The scope stays open until the return, so both defaults are assigned while the manager is
    // still being built.
    engine::World::BuildScope scope;
    SoundManager& manager = BuildSoundManager();
    manager.defMusic = defMusic;
    manager.defSound = defSound;
    return manager;
}

}  // namespace

TEST_F(SoundTest, SoundManagerPlaysEffectsAndMusicByName) {
    SoundManager& sound = Build();
    Frames(1);

    sound.PlaySound("UIClick");
    sound.PlayMusic("AboveWater");

    EXPECT_EQ(Audio::PlayCount("UIClick"), 1);
    ASSERT_TRUE(Audio::MusicClip());
    EXPECT_EQ(Audio::MusicClip()->Name(), "AboveWater");
    EXPECT_TRUE(Audio::MusicPlaying());
    EXPECT_EQ(SoundManager::Instance, &sound);
}

TEST_F(SoundTest, SoundManagerFindsEveryClipTheGamePlays) {
    SoundManager& sound = Build();
    for (const auto& name : kMusicNames) {
        const AudioItem* item = sound.GetMusic(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->clip->Name(), name);
        // Music and effects are looked up separately, so a music name must miss among the effects
        // even though its clip exists in the same folder.
        EXPECT_EQ(sound.GetSound(name), nullptr) << name << " is music, not an effect";
    }
    for (const auto& name : kEffectNames) {
        const AudioItem* item = sound.GetSound(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->clip->Name(), name);
    }
}

TEST_F(SoundTest, SoundManagerLookupIgnoresLetterCaseAndCachesEachForm) {
    SoundManager& sound = Build();
    const AudioItem* exact = sound.GetSound("Bell");
    const AudioItem* shouted = sound.GetSound("BELL");
    ASSERT_NE(exact, nullptr);
    ASSERT_NE(shouted, nullptr);
    // The two spellings give two different items that share one clip, while asking twice for the
    // same spelling returns the same item.
    EXPECT_NE(exact, shouted) << "each requested form gets its own cache entry";
    EXPECT_EQ(exact->clip, shouted->clip);
    EXPECT_EQ(sound.GetSound("bell"), sound.GetSound("bell"));
}

TEST_F(SoundTest, SoundManagerScalesEachClipByItsRatio) {
    SoundManager& sound = Build();
    // The volume counts twice for an effect, once in the one-shot's scale and once as the channel
    // volume. UIClick has scale 0.8 * 1.0 and starts at 0.64; knife_1 has scale 0.8 * 0.5 = 0.4
    // and starts at 0.32.
    sound.SetSoundVolume(0.8f);
    sound.PlaySound("UIClick");  // 100 %
    sound.PlaySound("knife_1");  // 50 %, the stroke sound
    // One-shots start at the channel volume times their scale, as the mixer rounds it.
    EXPECT_NEAR(LastLevel("UIClick"), 0.8f * 0.8f, kLevelStep);
    EXPECT_NEAR(LastLevel("knife_1"), 0.8f * 0.4f, kLevelStep);
}

TEST_F(SoundTest, SoundManagerUnknownNameIsLoggedAndPlaysNothing) {
    SoundManager& sound = Build();
    sound.PlayMusic("AboveWater");
    // Taken after the music has started, so its own start is already counted and an equal size
    // later means that neither unknown name started anything.
    const auto playsBefore = Audio::RecentPlays().size();

    sound.PlaySound("Trumpet");
    sound.PlayMusic("Polka");

    EXPECT_EQ(LogLinesWith("没有找到音频文件：Trumpet"), 1);
    EXPECT_EQ(LogLinesWith("没有找到音频文件：Polka"), 1);
    EXPECT_EQ(Audio::RecentPlays().size(), playsBefore);
    ASSERT_TRUE(Audio::MusicClip());
    EXPECT_EQ(Audio::MusicClip()->Name(), "AboveWater") << "the current track keeps playing";
    EXPECT_TRUE(Audio::MusicPlaying());
}

TEST_F(SoundTest, SoundManagerMusicRestartsAndEmptyNameStops) {
    SoundManager& sound = Build();
    sound.PlayMusic("AboveWater");
    sound.PlayMusic("AboveWater");
    EXPECT_EQ(Audio::PlayCount("AboveWater"), 2) << "the same track starts again";

    // An empty music name stops the track and clears the clip, whereas an unknown name leaves the
    // current track alone.
    sound.PlayMusic("");
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_FALSE(Audio::MusicClip());

    // An empty effect name is ignored without the log line an unknown name gets.
    sound.PlaySound("");
    EXPECT_TRUE(LogLinesWith("没有找到音频文件") == 0);
}

TEST_F(SoundTest, SoundManagerOverlapsEffectsOfOneFrame) {
    SoundManager& sound = Build();
    // No frame runs between the two calls, so both one-shots must be sounding together, listed in
    // the order they were started.
    sound.PlaySound("Bell");
    sound.PlaySound("Meat");
    const auto voices = SoundingOn(AudioChannel::Effects);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, "Bell");
    EXPECT_EQ(voices[1].clip, "Meat");
}

TEST_F(SoundTest, SoundManagerReadsVolumesInForceFromThePreferences) {
    // An empty optional means the key is not written at all, which differs from storing 0. The
    // same values are used for the music and the sound keys, so each row checks both channels.
    struct Case {
        const char* name;
        std::optional<int> musicOn;
        std::optional<float> musicVolume;
        float expected;
    };
    const Case cases[] = {
        {"nothing stored: the scene's default", std::nullopt, std::nullopt, 0.7f},
        {"stored volume, switch on", 1, 0.4f, 0.4f},
        {"switch absent reads on", std::nullopt, 0.4f, 0.4f},
        {"switch off: silent from the start", 0, 0.4f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys left by the previous row would make "absent" read as stored, so the store is
        // emptied first.
        engine::Preferences::DeleteAll();
        if (c.musicOn) DataCenter::SetInt("MusicOn", *c.musicOn);
        if (c.musicVolume) DataCenter::SetFloat("MusicVolume", *c.musicVolume);
        if (c.musicOn) DataCenter::SetInt("SoundOn", *c.musicOn);
        if (c.musicVolume) DataCenter::SetFloat("SoundVolume", *c.musicVolume);
        // The default of 0.7 may only show in the first row; with 0.4 stored, the result is 0.4,
        // or 0 when the switch is off.
        SoundManager& sound = Build(0.7f, 0.7f);
        EXPECT_FLOAT_EQ(sound.Musicvolume(), c.expected);
        EXPECT_FLOAT_EQ(sound.Soundvolume(), c.expected);
        world.Destroy(sound.GetNode());
        Frames(1);
    }
}

// Whatever a play sets the channel volume to, a channel switched off stays silent, and switching
// it on again is heard at the stored volume.
TEST_F(SoundTest, SoundManagerSwitchedOffChannelStaysSilent) {
    struct Case {
        const char* name;
        bool offAtStart;  // stored off before the manager was made, else switched off in the run
        bool music;
    };
    const Case cases[] = {
        {"music switched off in the run", false, true},
        {"music stored off", true, true},
        {"sound switched off in the run", false, false},
        {"sound stored off", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::DeleteAll();
        DataCenter::SetFloat("MusicVolume", 0.5f);
        DataCenter::SetFloat("SoundVolume", 0.5f);
        // Only the off state is written; otherwise the key stays absent, which reads as on.
        if (c.offAtStart) DataCenter::SetInt(c.music ? "MusicOn" : "SoundOn", 0);
        SoundManager& sound = Build();
        Frames(1);
        auto play = [&] { c.music ? sound.PlayMusic("UnderWater") : sound.PlaySound("Bell"); };
        // An effect's level is the one recorded at its start, while music is read from the voice
        // sounding now. Without a voice the result is -1, so a missing voice cannot pass for a
        // silent one.
        auto level = [&] {
            if (!c.music) return LastLevel("Bell");
            const auto voices = SoundingOn(AudioChannel::Music);
            return voices.empty() ? -1.0f : voices[0].volume;
        };
        if (!c.offAtStart) c.music ? sound.SwitchMusic(false) : sound.SwitchSound(false);

        play();
        EXPECT_EQ(level(), 0.0f);

        c.music ? sound.SwitchMusic(true) : sound.SwitchSound(true);
        // The music voice is still running and its level rises with the switch, but an effect's
        // recorded level belongs to its start, so it has to be played again.
        if (!c.music) play();
        // Music is heard at the stored 0.5; the effect is scaled by the volume twice, 0.5 * 0.5 =
        // 0.25.
        EXPECT_NEAR(level(), c.music ? 0.5f : 0.25f, kLevelStep);

        world.Destroy(sound.GetNode());
        Frames(1);
    }
}

TEST_F(SoundTest, SoundManagerVolumesSurviveARestart) {
    SoundManager& first = Build();
    first.SetMusicVolume(0.4f);
    first.SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.3f);
    world.Destroy(first.GetNode());
    Frames(1);

    ReopenPreferences();
    // Built with defaults of 1, so 0.4 and 0.3 can only have come from the reopened store.
    SoundManager& second = Build();
    EXPECT_FLOAT_EQ(second.Musicvolume(), 0.4f);
    EXPECT_FLOAT_EQ(second.Soundvolume(), 0.3f);
}
