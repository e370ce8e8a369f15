#pragma once
// The cast's field of the headless driver's `state` answer.

/// Adds the driver's state field "fishing": lineLength, rodLength (the line of the cast's rod,
/// metres; 0 before the first cast), currentDepth, maxDepth, currentFishCount, maxFishCount
/// (the hook material's capacity), fishingTime, isHitWall, captureFish and captureFishNew
/// (species id → count) and hook ([x, y] world units, or null without a hook). With a hook also
/// hookAngle (degrees, positive turned right), damage (of one blow) and nearFish: [x, y, species
/// id, health] of each creature that can still be struck within 10 units of the hook's depth,
/// what the screen shows around it. Empty without a controller.
void RegisterFishingState();
