/*
 * Plays one music track and many overlapping sounds through SDL_mixer, and keeps a log of what was
 * asked for. One-shots and source voices both go through StartVoice, which records the play,
 * decodes the clip, claims a mixer channel and returns a channel and token pair that the other
 * voice calls check. All state sits in one struct that Init and Shutdown reset. Without a device,
 * settings, counts and recent plays still work and nothing sounds, so callers need no special
 * case.
 */
#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
// Channels grow on demand up to this; beyond it a new sound is dropped rather than cutting one.
constexpr int kMaxChannels = 256;
constexpr std::size_t kRecentPlays = 64;

struct Slot {
    // Tells apart the successive sounds on one channel, so an old Voice cannot touch the sound
    // that replaced its own.
    std::uint64_t token = 0;  // 0: free
    AudioChannel channel = AudioChannel::Effects;
    std::shared_ptr<AudioClip> clip;  // keeps the samples alive while they sound
    float level = 0;                  // one-shot: its volume scale; source: its volume
    bool loop = false;
};

struct State {
    // Init ran, whether or not a device opened; the three flags below mark how far it got, so
    // Shutdown undoes just those steps.
    bool initialised = false;
    bool sdlAudio = false;
    bool mixerInit = false;
    bool deviceOpen = false;
    bool warnedChannelsFull = false;
    std::shared_ptr<AudioClip> musicClip;
    bool musicLoop = true;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool musicOn = true;
    bool soundOn = true;
    std::vector<Slot> slots;                        // index = mixer channel
    std::vector<std::weak_ptr<AudioClip>> decoded;  // clips holding mixer data, freed at Shutdown
    // The transparent comparator lets PlayCount search with a string_view without building a
    // string.
    std::map<std::string, int, std::less<>> counts;
    std::deque<PlayRecord> recent;
};

State st;
// Outside State so that a voice of a closed device never matches a slot of a reopened one.
std::uint64_t nextToken = 1;

float NonNegative(float v) { return v > 0 ? v : 0; }  // also turns NaN into 0
// Clamps to 0..1 before scaling to the mixer's 0..128, so 0.5 gives 64 and 1.5 gives 128.
int ToMixer(float v) { return static_cast<int>(std::lround(std::min(NonNegative(v), 1.0f) * MIX_MAX_VOLUME)); }
float FromMixer(int v) { return static_cast<float>(v) / MIX_MAX_VOLUME; }

float MusicLevel() { return st.musicOn ? st.musicVolume : 0; }
float SlotLevel(AudioChannel channel, float level) {
    if (!st.soundOn) return 0;
    return channel == AudioChannel::Effects ? level * st.effectsVolume : level;
}

void Record(const AudioClip& clip, AudioChannel channel, float level) {
    ++st.counts[clip.Name()];
    st.recent.push_back({clip.Name(), channel, std::min(NonNegative(level), 1.0f)});
    if (st.recent.size() > kRecentPlays) st.recent.pop_front();
}

// Lists a clip only when the current call decoded it, so replaying a decoded clip adds no
// duplicate entry.
void TrackDecoded(const std::shared_ptr<AudioClip>& clip, bool hadData) {
    if (!hadData) st.decoded.push_back(clip);
}

// Frees slots whose sound has ended, releasing their clips.
void Reap() {
    for (std::size_t i = 0; i < st.slots.size(); ++i)
        if (st.slots[i].token && !Mix_Playing(static_cast<int>(i))) st.slots[i] = Slot{};
}

// Returns a free channel index, or -1 when the limit is reached or the mixer allocates no more.
int FreeChannel() {
    Reap();
    for (std::size_t i = 0; i < st.slots.size(); ++i)
        if (!st.slots[i].token) return static_cast<int>(i);
    const int have = static_cast<int>(st.slots.size());
    if (have >= kMaxChannels) return -1;
    // Doubling takes 16 channels to 32, 64, 128 and then 256; the first new index equals the old
    // count.
    const int want = std::min(have * 2, kMaxChannels);
    st.slots.resize(static_cast<std::size_t>(Mix_AllocateChannels(want)));
    return static_cast<int>(st.slots.size()) > have ? have : -1;
}

void ApplyVoiceLevels() {
    if (!st.deviceOpen) return;
    for (std::size_t i = 0; i < st.slots.size(); ++i)
        if (st.slots[i].token)
            Mix_Volume(static_cast<int>(i), ToMixer(SlotLevel(st.slots[i].channel, st.slots[i].level)));
}

void ApplyMusicLevel() {
    if (st.deviceOpen) Mix_VolumeMusic(ToMixer(MusicLevel()));
}

}  // namespace

bool Audio::Init() {
    // A repeated call reports the earlier result and does not retry the device; a new attempt
    // needs Shutdown first.
    if (st.initialised) return st.deviceOpen;
    st = State{};
    st.initialised = true;
    // Registered before the device is tried, so the loader is in place even when opening fails.
    Resources::RegisterLoader<AudioClip>(&AudioClip::Load);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound device ({}); the game runs without sound", SDL_GetError());
        return false;
    }
    st.sdlAudio = true;
    Mix_Init(MIX_INIT_OGG);  // without it only .ogg clips fail, each with its own message
    st.mixerInit = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("no sound device ({}); the game runs without sound", Mix_GetError());
        return false;
    }
    st.deviceOpen = true;
    st.slots.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    ApplyMusicLevel();
    Log::Info("sound device open on driver {}", SDL_GetCurrentAudioDriver());
    return true;
}

void Audio::Shutdown() {
    if (!st.initialised) return;
    if (st.deviceOpen) {
        // Playback stops before the slots and clips let go of the samples being mixed.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    st.slots.clear();
    st.musicClip.reset();
    // Mixer data has to be freed while the mixer is still open, so this precedes Mix_CloseAudio.
    // Clips that have already died fail the lock and are skipped.
    for (auto& weak : st.decoded)
        if (auto clip = weak.lock()) clip->Unload();
    if (st.deviceOpen) Mix_CloseAudio();
    if (st.mixerInit) Mix_Quit();
    if (st.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Volumes, switches and play counts also return to their defaults here.
    st = State{};
}

bool Audio::DeviceOpen() { return st.deviceOpen; }

// A null clip stops the music and forgets the track, whereas StopMusic alone keeps it for a later
// RestartMusic.
void Audio::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop) {
    if (!clip) {
        StopMusic();
        st.musicClip.reset();
        return;
    }
    st.musicClip = std::move(clip);
    st.musicLoop = loop;
    RestartMusic();
}

void Audio::StopMusic() {
    if (st.deviceOpen) Mix_HaltMusic();
}

void Audio::RestartMusic() {
    if (!st.musicClip) return;
    AudioClip& clip = *st.musicClip;
    // Recorded before the device check, so plays are counted on silent machines too; a muted track
    // is logged at level 0.
    Record(clip, AudioChannel::Music, MusicLevel());
    if (!st.deviceOpen) return;
    Mix_HaltMusic();
    const bool hadData = clip.Decoded();
    Mix_Music* music = clip.Music();
    if (!music) return;
    TrackDecoded(st.musicClip, hadData);
    ApplyMusicLevel();
    if (Mix_PlayMusic(music, st.musicLoop ? -1 : 0) != 0)
        Log::Warning("music {} cannot start: {}", clip.Key(), Mix_GetError());
}

bool Audio::MusicPlaying() { return st.deviceOpen && st.musicClip && Mix_PlayingMusic(); }

const std::shared_ptr<AudioClip>& Audio::MusicClip() { return st.musicClip; }

void Audio::SetMusicVolume(float volume) {
    // Kept apart from the on/off switch, so switching music back on restores this volume.
    st.musicVolume = std::min(NonNegative(volume), 1.0f);
    ApplyMusicLevel();
}

float Audio::MusicVolume() { return st.musicVolume; }

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip) StartVoice(clip, AudioChannel::Effects, volumeScale, false);
}

void Audio::SetEffectsVolume(float volume) {
    st.effectsVolume = std::min(NonNegative(volume), 1.0f);
    ApplyVoiceLevels();
}

float Audio::EffectsVolume() { return st.effectsVolume; }

void Audio::SetMusicOn(bool on) {
    st.musicOn = on;
    ApplyMusicLevel();
}

bool Audio::MusicOn() { return st.musicOn; }

void Audio::SetSoundOn(bool on) {
    st.soundOn = on;
    ApplyVoiceLevels();
}

bool Audio::SoundOn() { return st.soundOn; }

std::vector<SoundingVoice> Audio::Sounding() {
    std::vector<SoundingVoice> out;
    if (!st.deviceOpen) return out;
    // Passing -1 to the mixer's volume calls reads the level without changing it. Levels come back
    // in steps of 1/128: 0.3 is stored as 38 and reads as about 0.297.
    if (MusicPlaying())
        out.push_back({st.musicClip->Name(), AudioChannel::Music, FromMixer(Mix_VolumeMusic(-1)), st.musicLoop});
    // Ended sounds keep their slot until a reap, and would otherwise be listed as sounding.
    Reap();
    for (std::size_t i = 0; i < st.slots.size(); ++i) {
        const Slot& s = st.slots[i];
        if (s.token) out.push_back({s.clip->Name(), s.channel, FromMixer(Mix_Volume(static_cast<int>(i), -1)), s.loop});
    }
    return out;
}

int Audio::PlayCount(std::string_view clipName) {
    const auto it = st.counts.find(clipName);
    return it == st.counts.end() ? 0 : it->second;
}

const std::deque<PlayRecord>& Audio::RecentPlays() { return st.recent; }

Audio::Voice Audio::StartSourceVoice(const std::shared_ptr<AudioClip>& clip, float level, bool loop) {
    return clip ? StartVoice(clip, AudioChannel::Source, level, loop) : Voice{};
}

// Needs a non-null clip; both callers check. An empty Voice comes back when nothing sounds, yet
// the play is recorded all the same.
Audio::Voice Audio::StartVoice(const std::shared_ptr<AudioClip>& clip, AudioChannel channel, float level, bool loop) {
    // Only the lower end is clamped here: a level of 1.5 at effects volume 0.5 still sounds at
    // 0.75.
    level = NonNegative(level);
    Record(*clip, channel, SlotLevel(channel, level));
    if (!st.deviceOpen) return {};
    const bool hadData = clip->Decoded();
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) return {};
    TrackDecoded(clip, hadData);
    const int index = FreeChannel();
    if (index < 0) {
        if (!st.warnedChannelsFull)
            Log::Warning("all {} sound channels are busy; new sounds are dropped", kMaxChannels);
        // Set once so that a busy scene does not log a warning for each dropped sound.
        st.warnedChannelsFull = true;
        return {};
    }
    Slot& slot = st.slots[static_cast<std::size_t>(index)];
    slot = Slot{nextToken++, channel, clip, level, loop};
    // A mixer channel keeps the volume of its previous sound, so the new one is set before
    // playback begins.
    Mix_Volume(index, ToMixer(SlotLevel(channel, level)));
    // The last argument counts repeats after the first play: 0 plays once, -1 repeats without end.
    if (Mix_PlayChannel(index, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("sound {} cannot start: {}", clip->Key(), Mix_GetError());
        // Gives the channel back and drops the clip reference, since nothing is playing on it.
        slot = Slot{};
        return {};
    }
    return Voice{index, slot.token};
}

namespace {

// The slot still running the voice (channel, token), or nullptr once it ended, was stopped or the device closed.
Slot* SlotOf(int channel, std::uint64_t token) {
    if (!st.deviceOpen || channel < 0 || channel >= static_cast<int>(st.slots.size())) return nullptr;
    Slot& slot = st.slots[static_cast<std::size_t>(channel)];
    // The test for a non-zero token keeps an empty Voice from matching a free slot, whose token is
    // also 0.
    return token && slot.token == token ? &slot : nullptr;
}

}  // namespace

void Audio::StopVoice(Voice& voice) {
    if (Slot* slot = SlotOf(voice.channel, voice.token)) {
        // Halts before the slot is cleared, because the slot may hold the last reference to the
        // clip.
        Mix_HaltChannel(voice.channel);
        *slot = Slot{};
    }
    // Cleared even when the sound had already ended, so stopping twice does nothing.
    voice = Voice{};
}

bool Audio::VoicePlaying(const Voice& voice) {
    // A matching slot is not enough: a finished sound holds its slot until the next reap, so the
    // mixer is asked too.
    return SlotOf(voice.channel, voice.token) && Mix_Playing(voice.channel);
}

void Audio::SetVoiceLevel(const Voice& voice, float level) {
    if (Slot* slot = SlotOf(voice.channel, voice.token)) {
        // Stored as well as applied, so later changes to the effects volume or sound switch start
        // from this level.
        slot->level = NonNegative(level);
        Mix_Volume(voice.channel, ToMixer(SlotLevel(slot->channel, slot->level)));
    }
}

}  // namespace engine
