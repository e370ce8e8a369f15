/*
 * Checks how an AudioSource component drives its voice on the Source channel. MakeSource builds a
 * configured source on a new node, the test plays or changes it, and the outcome is read both from
 * the source and from the list of sounding voices. The parameterized part at the end starts a
 * looping clip and then removes or disables its owner in different ways, expecting silence each
 * time.
 */
#include "engine/audio/AudioSource.h"

#include <functional>

#include "audio/AudioFixture.h"

using engine::Audio;
using engine::AudioChannel;
using engine::AudioSource;

class AudioSourceTest : public AudioTest {
protected:
    // A source on a fresh node, configured before it wakes as a template builder would.
    AudioSource& MakeSource(const std::string& key, bool loop, bool playOnAwake = false) {
        // The scope lasts until this function returns, so the source wakes only after clip, loop
        // and play-on-awake are set.
        engine::World::BuildScope scope;
        // `node` refers to the most recently built source; a second call replaces it.
        node = &world.CreateNode("hook");
        auto& source = node->AddComponent<AudioSource>();
        source.SetClip(Clip(key));
        source.SetLoop(loop);
        source.SetPlayOnAwake(playOnAwake);
        return source;
    }
    engine::Node* node = nullptr;
};

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
    auto& reel = MakeSource("Audio/Blip", true);
    reel.SetVolume(0.5f);
    reel.Play();
    EXPECT_TRUE(reel.IsPlaying());
    SleepSeconds(0.3);  // six times the clip's length
    EXPECT_TRUE(reel.IsPlaying());
    auto voices = SoundingOn(AudioChannel::Source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "Blip");
    EXPECT_TRUE(voices[0].loop);
    // Levels are rounded to mixer steps, so one step of difference is allowed.
    EXPECT_NEAR(voices[0].volume, 0.5f, kLevelStep);

    reel.Stop();
    EXPECT_FALSE(reel.IsPlaying());
    EXPECT_TRUE(Audio::Sounding().empty());
}

TEST_F(AudioSourceTest, NonLoopingSourceEndsWithItsClip) {
    auto& source = MakeSource("Audio/Blip", false);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !source.IsPlaying(); }));
}

TEST_F(AudioSourceTest, VolumeChangesTheSoundingClipAtOnce) {
    auto& reel = MakeSource("Audio/Tone", true);
    reel.Play();
    // Volume 0 silences the voice but does not end it, which is why the volume can be raised again
    // below.
    reel.SetVolume(0);
    EXPECT_EQ(SoundingOn(AudioChannel::Source).at(0).volume, 0.0f);
    EXPECT_TRUE(reel.IsPlaying());
    // 0.7 is 89.6 steps of 1/128, so the mixer cannot hold it exactly.
    reel.SetVolume(0.7f);
    EXPECT_NEAR(SoundingOn(AudioChannel::Source).at(0).volume, 0.7f, kLevelStep);
}

TEST_F(AudioSourceTest, SoundSwitchSilencesSourcesButNotTheirVolume) {
    auto& reel = MakeSource("Audio/Tone", true);
    reel.SetVolume(0.6f);
    // Switched off before Play: the source still starts, at level 0, and its own 0.6 returns with
    // the switch.
    Audio::SetSoundOn(false);
    reel.Play();
    EXPECT_TRUE(reel.IsPlaying());
    EXPECT_EQ(SoundingOn(AudioChannel::Source).at(0).volume, 0.0f);
    Audio::SetSoundOn(true);
    EXPECT_NEAR(SoundingOn(AudioChannel::Source).at(0).volume, 0.6f, kLevelStep);
}

TEST_F(AudioSourceTest, PlayRestartsAndChangingTheClipStopsIt) {
    auto& source = MakeSource("Audio/Tone", true);
    source.Play();
    source.Play();
    EXPECT_EQ(SoundingOn(AudioChannel::Source).size(), 1u);  // restarted, not doubled
    // Both calls count as plays, although only one voice remains.
    EXPECT_EQ(Audio::PlayCount("Tone"), 2);

    // A new clip ends the old sound but does not start by itself; it takes another Play.
    source.SetClip(Clip("Audio/Blip"));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(SoundingOn(AudioChannel::Source).at(0).clip, "Blip");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceWakes) {
    auto& source = MakeSource("Audio/Tone", true, true);
    EXPECT_TRUE(source.IsPlaying());
    // The first source is still sounding here, so the check asks this source and not the list of
    // voices.
    auto& quiet = MakeSource("Audio/Tone", true, false);
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutClipOrInactiveDoesNotPlay) {
    // No file has this key, so the source is given a null clip.
    auto& empty = MakeSource("Audio/Nope", true);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());

    auto& hidden = MakeSource("Audio/Tone", true);
    // MakeSource has moved `node` on to the hidden source's node, so this deactivates the right
    // one.
    node->SetActive(false);
    hidden.Play();
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_TRUE(Audio::Sounding().empty());
}

// Every way a source leaves the running game ends its sound.
struct StopCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(engine::World&, engine::Node&, AudioSource&)> leave;
};

// GoogleTest finds this overload by argument type and prints the name in place of raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class AudioSourceStopTest : public AudioSourceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AudioSourceStopTest, LeavingSourceStopsItsChannel) {
    auto& reel = MakeSource("Audio/Tone", true);
    reel.Play();
    // Without proof that the source was sounding, the silence below would mean nothing.
    ASSERT_EQ(SoundingOn(AudioChannel::Source).size(), 1u);
    GetParam().leave(world, *node, reel);
    // The check comes a frame later, which leaves room for a stop that is not immediate.
    Frames(1);
    EXPECT_TRUE(SoundingOn(AudioChannel::Source).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, AudioSourceStopTest,
    ::testing::Values(
        StopCase{"NodeDestroyed", [](engine::World& w, engine::Node& n, AudioSource&) { w.Destroy(n); }},
        StopCase{"ParentDestroyed",
                 [](engine::World& w, engine::Node& n, AudioSource&) {
                     // The parent is attached while the clip sounds; destroying it must also
                     // silence the child's source.
                     auto& parent = w.CreateNode("parent");
                     n.SetParent(&parent);
                     w.Destroy(parent);
                 }},
        StopCase{"SourceDestroyed", [](engine::World& w, engine::Node&, AudioSource& s) { w.Destroy(s); }},
        StopCase{"NodeDeactivated", [](engine::World&, engine::Node& n, AudioSource&) { n.SetActive(false); }},
        StopCase{"SourceDisabled", [](engine::World&, engine::Node&, AudioSource& s) { s.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });
