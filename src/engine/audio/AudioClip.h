#pragma once
// A sound asset loaded by key: "Audio/Bell" -> <assets root>/Audio/Bell.wav (or .ogg).
// The file is decoded on first play, once the sound device is open, so loading a clip is cheap
// and works with no device at all (such a clip plays as nothing).
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string key, std::filesystem::path file);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// The clip for `key` from the assets root (.wav first, then .ogg), or nullptr when no such
    /// file exists. Registered as the Resources loader of AudioClip by Audio::Init.
    static std::shared_ptr<AudioClip> Load(const std::string& key);

    /// The resource key, e.g. "Audio/UIClick".
    const std::string& Key() const { return key; }
    /// The asset's own name, the key's last segment ("UIClick"); what sound lookups match.
    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }

private:
    friend class Audio;

    /// Decoded samples for effect channels; nullptr when the file cannot be decoded (logged
    /// once). Only valid while the device is open.
    Mix_Chunk* Chunk();
    /// The same file as a music stream; nullptr when it cannot be decoded (logged once).
    _Mix_Music* Music();
    bool Decoded() const { return chunk || music; }
    /// Frees the decoded forms; they are decoded again on the next use.
    void Unload();

    std::string key;
    std::string name;
    std::filesystem::path file;
    Mix_Chunk* chunk = nullptr;
    _Mix_Music* music = nullptr;
    bool chunkFailed = false;
    bool musicFailed = false;
};

}  // namespace engine
