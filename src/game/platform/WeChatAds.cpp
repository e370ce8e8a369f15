/*
 * Registers itself as the surviving instance on Awake; each advertising call ends in an exception.
 */
#include "platform/WeChatAds.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace {

// Never returns, so nothing after a call to it runs; the text names the class and the operation.
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("WeChatAds.") + operation + " is not implemented");
}

}  // namespace

void WeChatAds::Awake() { PublishSurviving(); }

void WeChatAds::ShowAppOpen(AdKeys) { NotImplemented("ShowAppOpen"); }
void WeChatAds::ShowInterstitial(AdKeys) { NotImplemented("ShowInterstitial"); }
// Neither callback is called: a caller learns of the failure only through the exception.
void WeChatAds::ShowReward(AdKeys, RewardAction, FailedAction) { NotImplemented("ShowReward"); }
void WeChatAds::ShowBanner(AdKeys) { NotImplemented("ShowBanner"); }
void WeChatAds::HideBanner(AdKeys) { NotImplemented("HideBanner"); }
void WeChatAds::HideAllBanner() { NotImplemented("HideAllBanner"); }
void WeChatAds::ShowCustomAd(AdKeys) { NotImplemented("ShowCustomAd"); }
void WeChatAds::HideCustomAd(AdKeys) { NotImplemented("HideCustomAd"); }
void WeChatAds::HideAllCustomAd() { NotImplemented("HideAllCustomAd"); }
