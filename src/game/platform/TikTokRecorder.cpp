#include "platform/TikTokRecorder.h"

#include "engine/core/World.h"

TikTokRecorder* TikTokRecorder::Instance = nullptr;

void TikTokRecorder::Awake() { engine::ClaimSingleton(Instance, *this); }

TikTokRecorder::~TikTokRecorder() {
    if (Instance == this) Instance = nullptr;
}
