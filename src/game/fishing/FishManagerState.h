#pragma once
// The fish manager's field of the headless driver's `state` answer.

/// Adds the driver's state field "fish": living individuals per species id ({"11001": 8, …});
/// a caught one drops out at once, before its shrink ends. Empty without a manager.
void RegisterFishState();
