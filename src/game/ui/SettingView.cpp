/*
 * Keeps two switches in step across the preferences, the sound manager and the popup's pictures.
 * Awake loads them, each click stores and applies the new state, and RefreshSwitchs redraws both
 * rows.
 */
#include "ui/SettingView.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "platform/DataCenter.h"
#include "services/GameCalls.h"
#include "services/SoundManager.h"

namespace {

// Exactly one look is shown; a reference that no longer resolves is skipped.
void ShowLook(const std::array<engine::NodeRef, 2>& looks, bool on) {
    if (auto* n = looks[0].Get()) n->SetActive(on);
    if (auto* n = looks[1].Get()) n->SetActive(!on);
}

}  // namespace

void SettingView::Awake() {
    Publish();
    // A preference not stored yet counts as on.
    isMusicOn = DataCenter::GetInt("MusicOn", 1) == 1;
    isSoundOn = DataCenter::GetInt("SoundOn", 1) == 1;
}

void SettingView::Show() {
    if (auto* kefu = btnKefu.Get()) kefu->SetActive(false);
    RefreshSwitchs();
    GameCalls::Sound("ShopOpen");
    AnimPopupShow();
}

void SettingView::Hide() {
    GameCalls::Sound("UIClick");
    AnimPopupHide();
}

void SettingView::ClickMusicSwitch(bool on) {
    engine::Log::Info("点击音乐开关{}", on);
    isMusicOn = on;
    DataCenter::SetInt("MusicOn", on ? 1 : 0);
    // Without a sound manager the choice is still stored.
    if (SoundManager::Instance) SoundManager::Instance->SwitchMusic(on);
    RefreshSwitchs();
}

void SettingView::ClickSoundSwitch(bool on) {
    isSoundOn = on;
    DataCenter::SetInt("SoundOn", on ? 1 : 0);
    if (SoundManager::Instance) SoundManager::Instance->SwitchSound(on);
    RefreshSwitchs();
}

void SettingView::ClickService() {}

void SettingView::RefreshSwitchs() {
    ShowLook(musicSwitchs, isMusicOn);
    ShowLook(soundSwitchs, isSoundOn);
}
