#pragma once
// The few calls every screen makes, each safe before the services exist (tests, start-up).
#include <string>

namespace GameCalls {
/// The button answer "UIClick".
void Click();
/// A named sound effect through the SoundManager; nothing when there is none.
void Sound(const std::string& name);
/// A named music track through the SoundManager; nothing when there is none.
void Music(const std::string& name);
/// A toast through Tips at height `offset`; nothing when there is no Tips.
void Toast(const std::string& mes, float offset = 0);
}  // namespace GameCalls
