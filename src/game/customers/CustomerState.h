#pragma once
// The counter's field of the headless driver's `state` answer.

/// Adds the driver's state field "customer": sortId, id, type, name, hunger, isBusy, the
/// guide's step and, while the barnacle screen is open, its cleaned share and barnacleBoard (where
/// the barnacles left are on screen). Null without a queue.
void RegisterCustomerState();
