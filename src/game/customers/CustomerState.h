#pragma once
// The counter's field of the headless driver's `state` answer.

/// Adds the driver's state field "customer": sortId, id, type, name, hunger, isBusy, the
/// guide's step and, while the barnacle screen is open, its cleaned share and barnacleSpots (window
/// pixels of the barnacles left). Null without a queue.
void RegisterCustomerState();
