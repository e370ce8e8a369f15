#pragma once
// The cast's field of the headless driver's `state` answer.

/// Adds the driver's state field "fishing": lineLength, currentDepth, maxDepth,
/// currentFishCount, fishingTime, captureFish and captureFishNew (species id → count) and
/// hook ([x, y] world units, or null without a hook). Empty without a controller.
void RegisterFishingState();
