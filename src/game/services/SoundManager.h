#pragma once
// The game's music and sound effects, asked for by clip name. The clips come from the scene in
// named groups, each with its own loudness. The two switches and the two volumes persist in the
// preferences ("MusicOn", "SoundOn", "MusicVolume", "SoundVolume"), read once when the manager
// is created. Main thread only.
//
// Channels: the engine's sound service owns one music channel and one effects channel; this
// manager sets their volumes and plays on them.
//
// Switches: besides the channel volume, a switch also gates its channel in the sound service
// (Audio::SetMusicOn / SetSoundOn), so a channel switched off stays silent whatever a later
// play sets its volume to; the hook's own looping source is gated with the effects. A switch
// turned on in a run that started with it off brings back the stored volume.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "services/SceneSingleton.h"

namespace engine {
class Node;
}

/// One clip of a group: `ratio` is its loudness in percent of its channel's volume.
struct AudioItem {
    std::shared_ptr<engine::AudioClip> clip;
    float ratio = 100;
};

/// A list of clips; `name` only orders the scene's lists, lookups ignore it.
struct AudioGroup {
    std::string name;
    std::vector<AudioItem> clips;
};

class SoundManager : public SceneSingleton<SoundManager> {
public:
    /// Volumes (0..1) used when none is stored.
    float defMusic = 1.0f;
    float defSound = 1.0f;
    std::vector<AudioGroup> musics;
    std::vector<AudioGroup> sounds;
    /// The switches: read from the preferences at creation, then kept by SwitchMusic/SwitchSound.
    bool isMusicOn = true;
    bool isSoundOn = true;

    /// The volumes in force, 0..1; 0 for a channel that was off when the manager was created.
    float Musicvolume() const { return musicvolume; }
    float Soundvolume() const { return soundvolume; }

    /// Reads the switches and volumes from the preferences.
    void Awake() override;
    void Start() override { Init(); }

    /// Sets up both channels once: volumes in force and switches.
    void Init();
    /// The track `name` from its beginning (also when it plays already), looping; empty stops
    /// the music. An unknown name logs "没有找到音频文件：" + name and keeps the current track.
    void PlayMusic(const std::string& name);
    /// Fires the effect `name` once over the effects already sounding; empty does nothing.
    void PlaySound(const std::string& name);
    /// The item of a clip by name (letter case ignored), or nullptr. Valid while the manager
    /// lives.
    const AudioItem* GetMusic(const std::string& name);
    const AudioItem* GetSound(const std::string& name);
    /// Switches a channel; the settings screen stores the preference first.
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    /// Sets the volume in force and the channel's volume, and stores it.
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);

private:
    float musicvolume = 1.0f;
    float soundvolume = 1.0f;
    // The stored volumes, kept while a switch is off so switching on can bring them back.
    float musicSetting = 1.0f;
    float soundSetting = 1.0f;
    bool channelsReady = false;
    std::map<std::string, AudioItem> cacheMusicAudio;
    std::map<std::string, AudioItem> cacheSoundAudio;
};

/// The sound manager as the scenes set it up: a node "SoundManager" under `parent` (a root of
/// the active scene when nullptr) whose groups hold every clip the game plays, loaded from
/// "Audio/<name>".
SoundManager& BuildSoundManager(engine::Node* parent = nullptr);
