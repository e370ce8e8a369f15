#pragma once
// The sound service: one music channel, one effects channel on which one-shots overlap, and
// the voices of AudioSource components. Main thread only.
//
// Volumes are factors 0..1 (clamped). The two switches multiply into every level: with music
// off the music channel sounds at 0, with sound off every effect and every AudioSource does.
// A play while switched off still starts (at level 0) and is counted, so switching back on makes
// a looping track or reel sound audible again where it is.
//
// Without a sound device (Init failed) everything is accepted and recorded, and nothing sounds:
// Sounding() is empty and MusicPlaying() false. With SDL_AUDIODRIVER=dummy the device opens and
// clips play silently in real time.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioChannel { Music, Effects, Source };

/// Something audible right now.
struct SoundingVoice {
    std::string clip;  ///< AudioClip::Name()
    AudioChannel channel = AudioChannel::Effects;
    float volume = 0;  ///< level in the mixer, 0..1, switches and channel volume included
    bool loop = false;
};

/// One start of a clip, as asked for.
struct PlayRecord {
    std::string clip;  ///< AudioClip::Name()
    AudioChannel channel = AudioChannel::Effects;
    float volume = 0;  ///< level it started at, 0..1, switches included
};

class Audio {
public:
    /// Opens the default device (44.1 kHz stereo) and registers the AudioClip loader. Resets
    /// volumes, switches and records. When no device can be opened, logs one warning and runs
    /// silent. Returns whether a device is open; a second call only returns that.
    static bool Init();
    /// Stops everything, frees decoded clips and closes the device. Clips stay valid objects.
    static void Shutdown();
    static bool DeviceOpen();

    // Music channel: one track at a time.
    /// Starts `clip` from its beginning, also when it is the current track. nullptr stops the
    /// channel and clears its clip.
    static void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop = true);
    /// Stops the track; the clip stays current for RestartMusic.
    static void StopMusic();
    /// Plays the current clip again from its beginning, with its loop setting.
    static void RestartMusic();
    static bool MusicPlaying();
    static const std::shared_ptr<AudioClip>& MusicClip();
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    // Effects channel.
    /// Fires `clip` once at EffectsVolume() x `volumeScale`, over whatever already sounds.
    /// nullptr plays nothing.
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    /// Applies at once to the one-shots still sounding.
    static void SetEffectsVolume(float volume);
    static float EffectsVolume();

    // Switches, as the settings screen sets them.
    static void SetMusicOn(bool on);
    static bool MusicOn();
    /// Covers the effects channel and every AudioSource.
    static void SetSoundOn(bool on);
    static bool SoundOn();

    // What tests and the headless driver observe.
    /// Music first, then voices in mixer channel order.
    static std::vector<SoundingVoice> Sounding();
    /// Starts of the clip named `clipName` on any channel since Init.
    static int PlayCount(std::string_view clipName);
    /// The latest starts, oldest first (at most 64).
    static const std::deque<PlayRecord>& RecentPlays();

private:
    friend class AudioSource;

    /// A started voice; stale once its mixer channel is reused or the device closes.
    struct Voice {
        int channel = -1;
        std::uint64_t token = 0;
    };
    /// `level` is the source's own volume; the sound switch is applied on top.
    static Voice StartSourceVoice(const std::shared_ptr<AudioClip>& clip, float level, bool loop);
    static void StopVoice(Voice& voice);
    static bool VoicePlaying(const Voice& voice);
    static void SetVoiceLevel(const Voice& voice, float level);
    static Voice StartVoice(const std::shared_ptr<AudioClip>& clip, AudioChannel channel, float level, bool loop);
};

}  // namespace engine
