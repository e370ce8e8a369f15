/*
 * Rations the piece sounds by the game clock and frees the screen slots on destruction.
 */
#include "scraping/ScrapeHost.h"

#include <string>

#include "engine/core/Time.h"
#include "services/GameCalls.h"

namespace {

void Play(float& cooldown, float gap, const std::string& sound) {
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    if (now < cooldown) return;
    // A crack at 10.0 s moves its field to 10.1, so one at 10.05 is silent.
    cooldown = now + gap;
    GameCalls::Sound(sound);
}

}  // namespace

ScrapeHost::~ScrapeHost() {
    Leave(scrapeScreen);
    Leave(barnacleScreen);
}

void ScrapeHost::PlaySoundScrape() { Play(soundDelay1, ScrapeGap, "PopOff"); }

void ScrapeHost::PlaySoundCrack() { Play(soundDelay2, CrackGap, "Crack"); }

void ScrapeHost::PlaySoundNeedUpgrade() { Play(soundDelay3, NeedUpgradeGap, "scrape_1"); }
