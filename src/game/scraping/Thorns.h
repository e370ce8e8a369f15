#pragma once
// The spines of an urchin-like fish model: `count` copies of the spine template under `parent`,
// laid on a sunflower spiral around the holder, each pointing outward. Every removed spine pays
// 1/`count` of the fish's value, so `count` must equal the number of spines: Layout() keeps
// the two equal, and the model's template runs it once when it is built.
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class Thorns : public engine::Component {
public:
    /// Degrees between two spines along the spiral (the golden angle).
    static constexpr float SpiralStep = 137.5f;
    static constexpr float TipGap = 0.5f;
    static constexpr float TipOffset = 200;

    /// Template key of one spine.
    std::string ci;
    engine::NodeRef parent;
    int count = 40;
    float scale = 1;
    float radius = 2;
    float centerOffset = 0.2f;
    /// Spines found at the last layout.
    int childCount = 0;
    /// The settings of the last layout; NaN forces the next one.
    float _scale = std::numeric_limits<float>::quiet_NaN();
    float _radius = std::numeric_limits<float>::quiet_NaN();
    float _centeroffset = std::numeric_limits<float>::quiet_NaN();
    float tipDelay = 0;

    /// The layout rule: exactly `count` spines under `parent` (a negative count becomes 0), and
    /// each placed on the spiral when a setting changed since the last layout. Spine i of n
    /// sits at angle i x 137.5 degrees and distance centerOffset + sqrt(i / n) x radius, its up
    /// axis outward, scaled (scale, random in [scale / 2, scale], scale).
    void Layout();
    /// Tells the scraping screen how many spines share the fish's value.
    void Start() override;
    /// A toast at offset 200, at most one per half second.
    void ShowTip(const std::string& str);
};
