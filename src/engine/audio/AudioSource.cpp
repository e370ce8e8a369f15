/*
 * Holds one voice handle per source and passes starts, stops and level changes to Audio through
 * it. Play stops the old voice before overwriting the handle, which would otherwise be lost while
 * still sounding.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Audio::StopVoice(voice); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    // Negative values and NaN become 0; 1.5 becomes 1.
    volume = value > 0 ? std::min(value, 1.0f) : 0;
    Audio::SetVoiceLevel(voice, volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice = Audio::StartSourceVoice(clip, volume, loop);
}

void AudioSource::Stop() { Audio::StopVoice(voice); }

bool AudioSource::IsPlaying() const { return Audio::VoicePlaying(voice); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
