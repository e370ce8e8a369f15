/*
 * Forwards click, sound, music and toast requests to the sound manager or tips object that is live
 * at that moment, and drops them when there is none.
 */
#include "services/GameCalls.h"

#include "services/SoundManager.h"
#include "ui/Tips.h"

namespace GameCalls {

void Click() { Sound("UIClick"); }

void Sound(const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(name);
}

void Music(const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayMusic(name);
}

void Toast(const std::string& mes, float offset) {
    if (Tips* tips = Tips::single()) tips->ShowTip(mes, offset);
}

}  // namespace GameCalls
