#pragma once

/// Adds the driver's state field "bait": the countdown (timeCount seconds, needRecover, the
/// countdown text and whether it is shown), the panel (adsToday, unlimited, fill, the watch
/// button shown, watchedAds). Fields of a missing part are null.
void RegisterBaitState();
