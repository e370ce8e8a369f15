/*
 * Maps a key to a sound file and decodes that file only when first asked, as a chunk or as a music
 * stream, each cached separately. A failed decode is remembered too, so repeated plays neither
 * read the file nor log again. Unload returns the clip to its undecoded state.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string keyValue, std::filesystem::path fileValue)
    : key(std::move(keyValue)), file(std::move(fileValue)) {
    const auto slash = key.rfind('/');
    // "Audio/Bell" has its last slash at 5, so the name is "Bell"; a key without a slash is its
    // own name.
    name = slash == std::string::npos ? key : key.substr(slash + 1);
}

AudioClip::~AudioClip() { Unload(); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& key) {
    auto path = Resources::Find(key, {".wav", ".ogg"});
    if (path.empty()) return nullptr;
    return std::make_shared<AudioClip>(key, std::move(path));
}

Mix_Chunk* AudioClip::Chunk() {
    if (!chunk && !chunkFailed) {
        // The 1 makes SDL_mixer close the opened file itself.
        chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) {
            chunkFailed = true;
            Log::Error("sound {} cannot be decoded from {}: {}", key, file.string(), Mix_GetError());
        }
    }
    return chunk;
}

Mix_Music* AudioClip::Music() {
    if (!music && !musicFailed) {
        music = Mix_LoadMUS(file.c_str());
        if (!music) {
            musicFailed = true;
            Log::Error("music {} cannot be decoded from {}: {}", key, file.string(), Mix_GetError());
        }
    }
    return music;
}

void AudioClip::Unload() {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
    chunk = nullptr;
    music = nullptr;
    // Clearing the failure flags gives a file that failed another try.
    chunkFailed = false;
    musicFailed = false;
}

}  // namespace engine
