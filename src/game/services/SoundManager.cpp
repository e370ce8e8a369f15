/*
 * Finds clips by name in the groups that BuildSoundManager fills and plays them through the
 * engine's audio service. Awake copies the preferences into the fields, and Init hands them to the
 * engine once. The play, switch and volume methods call Init themselves, so they also work before
 * Start has run. Each channel keeps two volumes, the stored setting and the one in force, which
 * differ when the channel was off at creation.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/DataCenter.h"
#include "services/ResourceManager.h"

namespace {

// Comparing with both end iterators makes the lengths count, so a name does not match a longer one
// that begins with it. The unsigned char parameters matter because tolower is undefined for
// negative values, which the bytes of non-ASCII names can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The name is compared with the clip's own Name(), and the first match in group order wins. The
// item is copied into the cache under the spelling asked for, so "bell" and "Bell" take one entry
// each, and later changes to the groups do not reach a cached copy. The returned pointer stays
// good as the cache grows, since map elements do not move. A miss is not remembered.
const AudioItem* Lookup(const std::vector<AudioGroup>& groups, std::map<std::string, AudioItem>& cache,
                        const std::string& name) {
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    for (const auto& group : groups)
        for (const auto& item : group.clips)
            if (item.clip && SameIgnoringCase(item.clip->Name(), name)) return &cache.emplace(name, item).first->second;
    return nullptr;
}

void LogMissing(const std::string& name) { engine::Log::Error("没有找到音频文件：{}", name); }

}  // namespace

void SoundManager::Awake() {
    Publish();
    isMusicOn = DataCenter::GetInt("MusicOn", 1) == 1;
    isSoundOn = DataCenter::GetInt("SoundOn", 1) == 1;
    musicSetting = DataCenter::GetFloat("MusicVolume", defMusic);
    soundSetting = DataCenter::GetFloat("SoundVolume", defSound);
    musicvolume = isMusicOn ? musicSetting : 0;
    soundvolume = isSoundOn ? soundSetting : 0;
}

void SoundManager::Init() {
    // Without this guard every PlaySound would set the music channel back from the volume scaled
    // for its track to the plain one.
    if (channelsReady) return;
    channelsReady = true;
    engine::Audio::SetMusicVolume(musicvolume);
    engine::Audio::SetEffectsVolume(soundvolume);
    engine::Audio::SetMusicOn(isMusicOn);
    engine::Audio::SetSoundOn(isSoundOn);
}

void SoundManager::PlayMusic(const std::string& name) {
    Init();
    if (name.empty()) {
        engine::Audio::PlayMusic(nullptr);
        return;
    }
    const AudioItem* item = GetMusic(name);
    if (!item) {
        LogMissing(name);
        return;
    }
    // The ratio is a percentage, hence the 0.01: ratio 60 at volume 0.5 gives 0.3.
    engine::Audio::SetMusicVolume(item->ratio * musicvolume * 0.01f);
    engine::Audio::PlayMusic(item->clip, true);
}

void SoundManager::PlaySound(const std::string& name) {
    if (name.empty()) return;
    Init();
    const AudioItem* item = GetSound(name);
    if (!item) {
        LogMissing(name);
        return;
    }
    engine::Audio::PlayOneShot(item->clip, item->ratio * soundvolume * 0.01f);
}

const AudioItem* SoundManager::GetMusic(const std::string& name) { return Lookup(musics, cacheMusicAudio, name); }

const AudioItem* SoundManager::GetSound(const std::string& name) { return Lookup(sounds, cacheSoundAudio, name); }

void SoundManager::SwitchMusic(bool on) {
    Init();
    isMusicOn = on;
    // Switching off leaves musicvolume as it was and silences only the channel, so Musicvolume()
    // does not drop to 0 here.
    if (on) musicvolume = musicSetting;
    engine::Audio::SetMusicVolume(on ? musicvolume : 0);
    engine::Audio::SetMusicOn(on);
}

void SoundManager::SwitchSound(bool on) {
    Init();
    isSoundOn = on;
    if (on) soundvolume = soundSetting;
    engine::Audio::SetEffectsVolume(on ? soundvolume : 0);
    engine::Audio::SetSoundOn(on);
}

void SoundManager::SetMusicVolume(float value) {
    Init();
    // Writing the setting too makes a later switch-on bring back this value rather than the one
    // read in Awake.
    musicvolume = musicSetting = value;
    engine::Audio::SetMusicVolume(value);
    DataCenter::SetFloat("MusicVolume", value);
}

void SoundManager::SetSoundVolume(float value) {
    Init();
    soundvolume = soundSetting = value;
    engine::Audio::SetEffectsVolume(value);
    DataCenter::SetFloat("SoundVolume", value);
}

SoundManager& BuildSoundManager(engine::Node* parent) {
    struct Entry {
        const char* name;
        float ratio;
    };
    // A clip that fails to load still takes its place in the group, with a null pointer. Lookup
    // passes over it, so playing it ends in the missing-file log.
    auto group = [](const char* name, std::initializer_list<Entry> entries) {
        AudioGroup g{name, {}};
        for (const auto& e : entries)
            g.clips.push_back({ResourceManager::Single().LoadAudioClip(std::string("Audio/") + e.name), e.ratio});
        return g;
    };
    engine::Node& node = engine::World::Get().CreateNode("SoundManager", parent);
    // Neither Awake nor Init reads the groups, so they can be filled after the component is
    // attached.
    auto& manager = node.AddComponent<SoundManager>();
    // Music sits under the effects so the splashes and the bell carry; the knife plays on every
    // stroke and is kept soft.
    manager.musics = {group("bgm", {{"AboveWater", 60}, {"UnderWater", 60}})};
    // Clip names must be unique across all these groups, because a lookup ignores the group and
    // stops at the first match.
    manager.sounds = {
        group("ui", {{"UIClick", 100}, {"ShopOpen", 100}, {"PopOff", 100}}),
        group("fishing", {{"HookSplashIn", 100}, {"HookSplashOut", 100}, {"ReelingDrop", 80}, {"FishHit", 100}}),
        group("catch", {{"CatchChime_1", 90},
                        {"CatchChime_2", 90},
                        {"CatchChime_3", 90},
                        {"CatchChime_4", 90},
                        {"CatchChime_5", 90}}),
        group("scrape", {{"Crack", 100}, {"scrape_1", 80}, {"knife_1", 50}}),
        group("customer", {{"Bell", 100},
                           {"Meat", 100},
                           {"Money_1", 100},
                           {"CoinClink", 70},
                           {"cutomerCome", 100},
                           {"customerEat", 100},
                           {"WalkAwaySplash", 100}}),
    };
    return manager;
}
