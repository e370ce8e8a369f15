/*
 * Claims the single instance on Awake and answers each advertising request by throwing through one
 * helper.
 */
#include "platform/TikTokAds.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace {

// Puts the operation into the text, as in "TikTokAds.ShowBanner is not implemented".
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("TikTokAds.") + operation + " is not implemented");
}

}  // namespace

void TikTokAds::Awake() { PublishSurviving(); }

void TikTokAds::ShowAppOpen(AdKeys) { NotImplemented("ShowAppOpen"); }
void TikTokAds::ShowInterstitial(AdKeys) { NotImplemented("ShowInterstitial"); }
// Throws before touching either callback, so neither the reward nor the failure path runs.
void TikTokAds::ShowReward(AdKeys, RewardAction, FailedAction) { NotImplemented("ShowReward"); }
void TikTokAds::ShowBanner(AdKeys) { NotImplemented("ShowBanner"); }
void TikTokAds::HideBanner(AdKeys) { NotImplemented("HideBanner"); }
void TikTokAds::HideAllBanner() { NotImplemented("HideAllBanner"); }
void TikTokAds::ShowCustomAd(AdKeys) { NotImplemented("ShowCustomAd"); }
void TikTokAds::HideCustomAd(AdKeys) { NotImplemented("HideCustomAd"); }
void TikTokAds::HideAllCustomAd() { NotImplemented("HideAllCustomAd"); }
