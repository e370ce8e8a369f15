#pragma once
// Turning the cloud save on for a run: the build setting, or the run options that point the
// game at a self-hosted service. With the cloud off this changes nothing and nothing touches
// the network.
#include <string>

#include "startup/StartLoading.h"

struct CloudOptions {
    /// Replaces the three configured documents and turns the cloud on; empty: the build's.
    std::string configUrl;
    /// An extra certificate authority to trust (self-hosted services, tests).
    std::string caFile;
    /// The player's cloud id; empty: the one kept in the preferences, made on first use.
    std::string userId;
};

/// The preferences key of the cloud id made on first use.
inline constexpr const char* CloudIdKey = "CloudOpenId";

/// What is wrong with `options` as a usage message, or "" when they can be used.
std::string CheckCloudOptions(const CloudOptions& options);
/// Applies `options`. When the cloud is on, sets the player's cloud id and uploads every save
/// after it reached the disk. Call once, after the preferences store is open.
void SetupCloud(const CloudOptions& options);
/// ServerAsk as the start-up chain's cloud stages use it.
StartLoading::CloudClient StartCloudClient();
