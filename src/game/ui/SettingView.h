#pragma once
// The settings popup: the music and sound switches. Each switch is stored in the preferences
// ("MusicOn", "SoundOn") and acts on the sound manager at once.
#include <array>

#include "engine/core/NodeRef.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class SettingView : public SceneSingleton<SettingView, ViewBase> {
public:
    /// Element 0: the look of the switch when on; element 1: when off.
    std::array<engine::NodeRef, 2> musicSwitchs;
    std::array<engine::NodeRef, 2> soundSwitchs;
    /// The customer-service button; never offered, hidden on every Show.
    engine::NodeRef btnKefu;
    bool isMusicOn = true;
    bool isSoundOn = true;

    /// Registers the instance and reads both switches from the preferences.
    void Awake() override;

    /// Refreshes the switches, plays "ShopOpen", then the popup show.
    void Show();
    /// Plays "UIClick", then the popup hide.
    void Hide();
    void ClickMusicSwitch(bool on);
    void ClickSoundSwitch(bool on);
    void ClickService();

private:
    void RefreshSwitchs();
};
