#pragma once
// The scripted player: what a steady, unhurried player does in one sitting — cast while there is
// bait, scrape what the bag holds, feed the customer, spend money on the cheapest useful upgrade,
// and (with the ads policy) watch the advertisements the game offers.
#include <string>
#include <vector>

#include "SimSession.h"

struct SimPolicy {
    bool ads = false;           ///< watch rewarded advertisements when they help
    bool scrape = true;         ///< false: never scrape (and so never earn from customers)
    double strokeSpeed = 1500;  ///< knife speed in pixels per second
    double share = 1.0;         ///< share of a fish's pieces the player bothers to remove (0..1)
    double frameTime = 0.05;    ///< the game's seconds per frame where no longer one is set
    /// Longest frame of a knife stroke. The blade meets every piece it passes over within a
    /// frame: the shares of pieces removed and broken agree from 0.05 to 0.5 s (99.99 % and none
    /// at full skill, 60 % and 2.1 % at half skill, over a week of three seeds).
    double strokeStep = 0.5;
    /// Longest frame while the hook sinks. The hook stops where its probe meets rock, follows its
    /// turn's arc and sweeps its meetings along its path at any frame length. Creatures per cast
    /// over ten days of four seeds with advertisements (the last levels from day 5): 7.86 at
    /// 1/60 s, 7.97 at 0.1 s, 7.94 at 0.25 s and 8.07 at 0.5 s (a year of seed 1: 8.29 at 0.1 s,
    /// 8.54 at 0.5 s). So 0.25 s plays as 0.1 s did, in half its frames; 0.5 s catches more.
    double sinkStep = 0.25;
    /// Longest frame while only menus, tweens and walks run. No longer: a frame that holds a
    /// whole walk to a spot (0.5 s) ends it before the spot's contact is seen, and the cook
    /// runs the last spot's action (a cast instead of the scraping table).
    double idleStep = 0.25;
    int castsPerSitting = 10;  ///< the player stops then, even with bait left (ads make it unlimited)
    /// Levels bought with an advertisement a sitting (ads policy). The shop offers one for every
    /// level the player cannot afford, without a daily limit.
    int adUpgradesPerSitting = 1;
};

/// Running totals the sitting adds to.
struct SimTotals {
    int casts = 0;
    int caught = 0;              ///< creatures the hooks brought up
    long long castFrames = 0;    ///< frames from a cast's press to its result closed
    int earned = 0;              ///< money from customers
    std::vector<int> qualities;  ///< quality of every piece of meat made
};

/// Plays one sitting until nothing useful is left to do (no bait, bag and meat handled).
/// Returns an empty text, or what went wrong (the game refused something the policy expected).
std::string PlaySitting(SimSession& game, const SimPolicy& policy, SimTotals& totals);
