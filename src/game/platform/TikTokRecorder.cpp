/*
 * Registers the recorder as the surviving single instance on Awake.
 */
#include "platform/TikTokRecorder.h"

#include "engine/core/World.h"

void TikTokRecorder::Awake() { PublishSurviving(); }
