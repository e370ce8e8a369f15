#pragma once
// A sound that belongs to a node, such as the hook's reel: one clip on its own mixer voice,
// usually looping. It stops when disabled, deactivated or destroyed with its node.
//
// Roll-off, the two distances and the reverb zone mix are kept for the templates that set them
// but change nothing: the game is 2D and its sources play at their volume wherever they are.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// A different clip stops the one sounding; Play starts the new one.
    void SetClip(std::shared_ptr<AudioClip> value);
    /// 0..1; applies at once to a sounding clip. The sound switch (Audio::SetSoundOn) applies on top.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Read by Play; a sounding clip keeps the setting it started with.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Play each time the source becomes active and enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    AudioRolloffMode RolloffMode() const { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    float ReverbZoneMix() const { return reverbZoneMix; }
    void SetReverbZoneMix(float value) { reverbZoneMix = value; }

    /// Starts the clip from its beginning (again, if it sounds). Does nothing without a clip or
    /// while the source is not active and enabled.
    void Play();
    void Stop();
    /// The clip is sounding; a non-looping one stops at its end.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float reverbZoneMix = 1;
    Audio::Voice voice;
};

}  // namespace engine
