/*
 * Creates a fixed row of star pictures up front; Stars later only toggles, greys and shifts them.
 */
#include "collection/StarsBuilder.h"

#include <string>

#include "collection/Stars.h"
#include "engine/core/Node.h"
#include "ui/UiKit.h"

Stars& BuildStarRow(engine::Node& parent, engine::Vec2 anchor, engine::Vec2 offset, float size, int slots) {
    engine::Node& box = UiKit::Box(parent, "star", anchor, {slots * size, size}, offset);
    auto& stars = box.AddComponent<Stars>();
    for (int i = 0; i < slots; ++i) {
        // Each star is exactly one slot wide, because Stars::Centre takes the slot width from the
        // star's own size.
        engine::Node& star = UiKit::Box(box, "star_" + std::to_string(i), {0, 0.5f}, {size, size}, {i * size, 0});
        auto& picture = UiKit::Picture(star, "Image/ui/star");
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        UiKit::Greyable(picture);
        // Added from left to right, the order in which SetStar fills the row.
        stars.stars.push_back(star.Ref());
    }
    return stars;
}
