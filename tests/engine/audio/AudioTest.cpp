/*
 * Checks the static Audio service: loading clips by key, overlapping one-shots, the single music
 * track, volumes, on/off switches, and running with no device. Two views are compared throughout.
 * Sounding lists the voices active now, while RecentPlays and PlayCount record what was requested,
 * so a play that makes no sound can still be seen. Several tests rely on the 2 s Tone outlasting
 * their checks and on the 0.05 s Blip ending quickly.
 */
#include "engine/audio/Audio.h"

#include "audio/AudioFixture.h"

using engine::Audio;
using engine::AudioChannel;

TEST_F(AudioTest, ClipLoadsByKeyAndIsNamedAfterItsLastSegment) {
    auto tone = Clip("Audio/Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Name(), "Tone");
    EXPECT_EQ(tone->Key(), "Audio/Tone");
    EXPECT_EQ(tone->File(), root / "Audio/Tone.wav");
    EXPECT_EQ(Clip("Audio/Tone"), tone);  // one object per key
}

TEST_F(AudioTest, MissingClipIsLoggedOnceWithItsKeyAndPlaysAsNothing) {
    EXPECT_EQ(Clip("Audio/Nope"), nullptr);
    // The second lookup also returns null but must not add another log line.
    EXPECT_EQ(Clip("Audio/Nope"), nullptr);
    EXPECT_EQ(LogLinesWith("Audio/Nope"), 1);

    Audio::PlayOneShot(nullptr, 1);
    Audio::PlayMusic(nullptr);
    EXPECT_TRUE(Audio::Sounding().empty());
    EXPECT_FALSE(Audio::MusicPlaying());
    // A null clip is not even recorded as a play, unlike a clip that fails to decode.
    EXPECT_TRUE(Audio::RecentPlays().empty());
}

TEST_F(AudioTest, UndecodableFileIsLoggedOnceAndStaysSilent) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Audio/Broken.ogg") << "not a sound";
    auto broken = Clip("Audio/Broken");
    ASSERT_NE(broken, nullptr);  // found as .ogg; its content only matters when played
    Audio::PlayOneShot(broken);
    Audio::PlayOneShot(broken);
    EXPECT_TRUE(Audio::Sounding().empty());
    EXPECT_EQ(LogLinesWith("Audio/Broken"), 1);
    EXPECT_EQ(Audio::PlayCount("Broken"), 2);  // asked for, so a test can still see the request
}

TEST_F(AudioTest, OneShotsOverlapAtEffectsVolumeTimesTheirScale) {
    auto tone = Clip("Audio/Tone");
    // Effects volume times scale: 0.5 × 1.0 = 0.5 for the first voice and 0.5 × 0.5 = 0.25 for the
    // second.
    Audio::SetEffectsVolume(0.5f);
    Audio::PlayOneShot(tone, 1.0f);
    Audio::PlayOneShot(tone, 0.5f);

    auto effects = SoundingOn(AudioChannel::Effects);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NEAR(effects[0].volume, 0.5f, kLevelStep);
    EXPECT_NEAR(effects[1].volume, 0.25f, kLevelStep);
    EXPECT_EQ(Audio::PlayCount("Tone"), 2);

    // The channel volume applies to what already sounds.
    Audio::SetEffectsVolume(1.0f);
    // The earlier list is a snapshot, so it is fetched again. Each voice has kept its own scale,
    // giving 1.0 and 0.5.
    effects = SoundingOn(AudioChannel::Effects);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NEAR(effects[0].volume, 1.0f, kLevelStep);
    EXPECT_NEAR(effects[1].volume, 0.5f, kLevelStep);
}

TEST_F(AudioTest, ManyOneShotsInOneFrameAllSound) {
    auto tone = Clip("Audio/Tone");
    for (int i = 0; i < 40; ++i) Audio::PlayOneShot(tone);
    // All 40 must sound together; a fixed, smaller number of mixer channels would drop some.
    EXPECT_EQ(SoundingOn(AudioChannel::Effects).size(), 40u);
}

TEST_F(AudioTest, OneShotEndsOnItsOwn) {
    Audio::PlayOneShot(Clip("Audio/Blip"));
    ASSERT_EQ(SoundingOn(AudioChannel::Effects).size(), 1u);
    EXPECT_TRUE(WaitUntil([] { return Audio::Sounding().empty(); }));
    // The record of a play stays after its voice has ended.
    EXPECT_EQ(Audio::RecentPlays().back().clip, "Blip");
}

TEST_F(AudioTest, MusicPlaysStopsRestartsAndFollowsItsVolume) {
    auto tone = Clip("Audio/Tone");
    Audio::SetMusicVolume(0.25f);
    Audio::PlayMusic(tone);
    EXPECT_TRUE(Audio::MusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), tone);
    auto music = SoundingOn(AudioChannel::Music);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].clip, "Tone");
    EXPECT_TRUE(music[0].loop);
    EXPECT_NEAR(music[0].volume, 0.25f, kLevelStep);

    Audio::SetMusicVolume(0.75f);
    EXPECT_NEAR(SoundingOn(AudioChannel::Music).at(0).volume, 0.75f, kLevelStep);

    Audio::StopMusic();
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), tone);  // kept for a restart

    Audio::RestartMusic();
    EXPECT_TRUE(Audio::MusicPlaying());
    Audio::PlayMusic(tone);  // the current track starts over too
    // Three starts: PlayMusic, RestartMusic and PlayMusic again. StopMusic adds none.
    EXPECT_EQ(Audio::PlayCount("Tone"), 3);

    // Unlike StopMusic, playing null also forgets the clip, so nothing is left to restart.
    Audio::PlayMusic(nullptr);
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), nullptr);
}

TEST_F(AudioTest, LoopingMusicOutlivesItsClipAndOnceDoesNot) {
    auto blip = Clip("Audio/Blip");  // 0.05 s
    // With looping off the music ends by itself, yet its clip is remembered, as after StopMusic.
    Audio::PlayMusic(blip, false);
    EXPECT_TRUE(WaitUntil([] { return !Audio::MusicPlaying(); }));
    EXPECT_EQ(Audio::MusicClip(), blip);

    Audio::PlayMusic(blip, true);
    // 0.3 s is six lengths of the clip, so only looping can keep it playing.
    SleepSeconds(0.3);
    EXPECT_TRUE(Audio::MusicPlaying());
}

TEST_F(AudioTest, AnotherTrackReplacesTheCurrentOne) {
    Audio::PlayMusic(Clip("Audio/Tone"));
    Audio::PlayMusic(Clip("Audio/Blip"));
    auto music = SoundingOn(AudioChannel::Music);
    // Music has a single voice: a new track takes the place of the old one and is not mixed with
    // it.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].clip, "Blip");
}

// Muted channels start what they are asked for at level 0 and bring it back when switched on.
struct SwitchCase {
    const char* name;
    AudioChannel muted;
    AudioChannel other;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

// Runs the same test with each channel muted in turn, the other one serving as the control.
class AudioSwitchTest : public AudioTest, public ::testing::WithParamInterface<SwitchCase> {};

// Effects have no switch of their own name: SetSoundOn controls them, and AudioSource voices as
// well.
void SetSwitch(AudioChannel channel, bool on) {
    if (channel == AudioChannel::Music)
        Audio::SetMusicOn(on);
    else
        Audio::SetSoundOn(on);
}

void StartOn(AudioChannel channel, const std::shared_ptr<engine::AudioClip>& clip) {
    if (channel == AudioChannel::Music)
        Audio::PlayMusic(clip);
    else
        Audio::PlayOneShot(clip, 0.5f);
}

TEST_P(AudioSwitchTest, SwitchedOffChannelStaysSilentAndComesBack) {
    const auto& c = GetParam();
    auto tone = Clip("Audio/Tone");
    SetSwitch(c.muted, false);
    // The muted channel starts first, so the front entry of RecentPlays below belongs to it.
    StartOn(c.muted, tone);
    StartOn(c.other, tone);

    auto muted = SoundingOn(c.muted);
    ASSERT_EQ(muted.size(), 1u);
    // Muting does not refuse the play: a voice exists at level 0, and that is what lets it come
    // back.
    EXPECT_EQ(muted[0].volume, 0.0f);
    EXPECT_EQ(Audio::RecentPlays().front().volume, 0.0f);
    EXPECT_GT(SoundingOn(c.other).at(0).volume, 0.0f);  // the other switch is independent

    // The one-shot is a 2 s Tone, so it is still running when the switch returns.
    SetSwitch(c.muted, true);
    EXPECT_GT(SoundingOn(c.muted).at(0).volume, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, AudioSwitchTest,
                         ::testing::Values(SwitchCase{"MusicOff", AudioChannel::Music, AudioChannel::Effects},
                                           SwitchCase{"SoundOff", AudioChannel::Effects, AudioChannel::Music}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, ClipsPlayAgainAfterTheDeviceIsReopened) {
    auto tone = Clip("Audio/Tone");
    Audio::PlayOneShot(tone);
    Audio::Shutdown();
    EXPECT_TRUE(Audio::Sounding().empty());
    ASSERT_TRUE(Audio::Init());
    // The same clip object is used across the restart, so it must not depend on anything tied to
    // the closed device.
    Audio::PlayOneShot(tone);
    EXPECT_EQ(SoundingOn(AudioChannel::Effects).size(), 1u);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndStillRecordsPlays) {
    Audio::Shutdown();
    // SDL picks its driver when the audio subsystem starts. If something else keeps it open, the
    // driver name set below would have no effect.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "another module holds the SDL audio subsystem open";
    // SetUp made sure this variable exists, so getenv does not return null here.
    const std::string saved = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Drops earlier messages so that the count below covers only this Init.
    logLines.clear();
    const bool open = Audio::Init();
    // Restored before any check, so a failing assertion cannot leave the bad driver name to later
    // tests.
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

    EXPECT_FALSE(open);
    EXPECT_FALSE(Audio::DeviceOpen());
    EXPECT_EQ(LogLinesWith("no sound device"), 1);
    auto tone = Clip("Audio/Tone");
    ASSERT_NE(tone, nullptr);
    Audio::PlayMusic(tone);
    Audio::PlayOneShot(tone);
    EXPECT_FALSE(Audio::MusicPlaying());
    // The requested track is remembered although nothing plays, and both requests are counted.
    EXPECT_EQ(Audio::MusicClip(), tone);
    EXPECT_TRUE(Audio::Sounding().empty());
    EXPECT_EQ(Audio::PlayCount("Tone"), 2);
}
