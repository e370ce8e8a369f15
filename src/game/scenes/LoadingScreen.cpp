/*
 * Builds the loading screen under one canvas, created from back to front: sky, sea, waves and
 * light rays, then fish and bubbles, the two titles, and last the progress bar and status label.
 * Small helpers each make a node with its rect transform and add one drawable, and the larger
 * builders combine them. The slider and the status label are handed back for the caller to drive,
 * while the fish move by their own idle loops.
 */
#include "scenes/LoadingScreen.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localization/LocalTxt.h"
#include "localization/StartupTexts.h"
#include "services/ResourceManager.h"
#include "ui/IdleLoop.h"

namespace {

using engine::Color;
using engine::Vec2;

const Color Ink = Color::Hex(0x0B4F6C);
const Color Cream = Color::Hex(0xFFF6E5);
// Share of the screen's height where the sea meets the sky.
constexpr float Horizon = 0.45f;

// The rect transform is added here because Band, Label and the other builders fetch it and use it
// without a null check.
engine::Node& Widget(engine::Node& parent, std::string name) {
    engine::Node& n = parent.CreateChild(std::move(name));
    n.AddComponent<engine::RectTransform>();
    return n;
}

// Spans the parent's full width between two shares of its height. With no extra size the rect is
// exactly the anchored area, so it follows the screen's shape: the sky, from 0.45 to 1, takes the
// top 55 percent.
engine::Node& Band(engine::Node& parent, std::string name, float bottom, float top) {
    engine::Node& n = Widget(parent, std::move(name));
    auto* rt = n.GetComponent<engine::RectTransform>();
    rt->SetAnchors({0, bottom}, {1, top});
    rt->SetSizeDelta({0, 0});
    return n;
}

// Takes no pointer hits, so a decoration cannot block what lies behind it. The image is returned
// so that callers can go on to set colour, slicing or aspect.
engine::Image& Picture(engine::Node& node, const std::string& key) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(ResourceManager::Single().LoadSprite(key));
    image.SetRaycastTarget(false);
    return image;
}

// Wrapping is off, so a text wider than `size` stays on one line instead of breaking into a
// second.
engine::Text& Label(engine::Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset,
                    const std::string& text, int fontSize, Color colour) {
    engine::Node& n = Widget(parent, std::move(name));
    n.GetComponent<engine::RectTransform>()->Place(anchor, size, offset);
    auto& label = n.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    label.SetWrap(false);
    return label;
}

// Big outlined letters with a soft shadow a little below them, in the player's language once
// the texts are read.
void Title(engine::Node& canvas, std::string name, const OwnText& text, float y, int fontSize, int outline,
           Color fill) {
    // Box and shadow scale with the font: at size 190 the box is 266 high and the shadow sits 11.4
    // down and 5.7 to the right.
    const Vec2 size{1800, static_cast<float>(fontSize) * 1.4f};
    const Vec2 at{0.5f, y};
    const float drop = static_cast<float>(fontSize) * 0.06f;
    // Made before the title so that it lies behind it, with the same outline width so that both
    // have the same silhouette.
    engine::Text& shadow =
        Label(canvas, name + "Shadow", at, size, {drop * 0.5f, -drop}, text.chinese, fontSize, {0, 0.1f, 0.2f, 0.3f});
    shadow.SetOutline(outline, {0, 0.1f, 0.2f, 0.3f});
    // Shadow and title are localised separately; leaving one out would show two different texts on
    // top of each other.
    Localise(shadow, text);
    // `name` may be moved only here, since the shadow's name was made from it above.
    engine::Text& title = Label(canvas, std::move(name), at, size, {}, text.chinese, fontSize, fill);
    title.SetOutline(outline, Ink);
    Localise(title, text);
}

// Sky, sea, waves and rays are all anchored to Horizon, so changing that one constant moves them
// together.
void Backdrop(engine::Node& canvas) {
    engine::Node& sky = Band(canvas, "Sky", Horizon, 1);
    Picture(sky, "Image/scene/sky");

    engine::Node& sea = Band(canvas, "Sea", 0, Horizon);
    auto& water = sea.AddComponent<engine::RawImage>();
    water.SetTexture(ResourceManager::Single().LoadTexture("Image/scene/water"));
    // The top of the gradient only: turquoise to mid blue.
    water.SetUvRect({0, 0.62f, 1, 0.38f});
    water.SetRaycastTarget(false);

    engine::Node& waves = Widget(canvas, "Waves");
    auto* rt = waves.GetComponent<engine::RectTransform>();
    // Both anchors share one height, so the strip stretches in width only and its height comes
    // from the size delta. With the centred pivot, 150 high and raised by 30, it reaches from 45
    // below the horizon to 105 above it and hides the seam between sky and sea.
    rt->SetAnchors({0, Horizon}, {1, Horizon});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 150});
    rt->SetAnchoredPosition({0, 30});
    auto& crest = waves.AddComponent<engine::RawImage>();
    crest.SetTexture(ResourceManager::Single().LoadTexture("Image/scene/waves"));
    crest.SetUvRect({0, 0, 2.2f, 1});
    crest.SetRaycastTarget(false);

    struct Ray {
        float x, width, angle;
    };
    for (const Ray& r : {Ray{-620, 150, 12}, Ray{-150, 110, -6}, Ray{420, 170, 9}, Ray{760, 120, -10}}) {
        engine::Node& ray = Widget(canvas, "Ray");
        ray.GetComponent<engine::RectTransform>()->Place({0.5f, Horizon}, {r.width, 520}, {r.x, -250});
        ray.SetLocalEulerAngles({0, 0, r.angle});
        Picture(ray, "Image/effect/light_ray").SetColor({1, 1, 1, 0.35f});
    }
}

// A few fish bobbing in the sea under the title.
void Fish(engine::Node& canvas) {
    // `x` and `y` count from the bottom centre of the canvas, and `size` is the side of a square
    // box. `period` is the time of one leg, up or down, so 1.7 gives a full bob of 3.4 seconds.
    // The periods all differ, which keeps the fish from moving in step.
    struct Swimmer {
        const char* key;
        float x, y, size;
        bool mirrored;
        float period;
    };
    const Swimmer school[] = {
        {"Image/fish/1/11002", -700, 360, 170, false, 1.7f}, {"Image/fish/1/11006", -330, 300, 130, true, 2.1f},
        {"Image/fish/1/11012", 660, 380, 180, false, 2.4f},  {"Image/fish/1/11001", 300, 270, 120, true, 1.9f},
        {"Image/fish/1/11003", 840, 130, 110, true, 1.5f},   {"Image/fish/1/11013", -820, 120, 150, false, 2.6f},
    };
    engine::Node& group = Band(canvas, "Fish", 0, 1);
    int index = 0;
    for (const Swimmer& s : school) {
        engine::Node& fish = Widget(group, "fish_" + std::to_string(index++));
        fish.GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {s.size, s.size}, {s.x, s.y});
        if (s.mirrored) fish.SetLocalScale({-1, 1, 1});
        Picture(fish, s.key).SetPreserveAspect(true);
        // The values are copied into the lambda because `school` is gone once this function
        // returns, while the loop goes on.
        AddIdleLoop(fish, [y = s.y, period = s.period](engine::Node& node) {
            return engine::Tweens::MoveY(node, y + 18, period, engine::Space::Local)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUpdate(true);
        });
    }
    // Each row is x, y and size, with the size used for both width and height.
    const float bubbles[][3] = {{-560, 420, 36}, {-540, 480, 24}, {180, 300, 30}, {200, 360, 20}, {720, 470, 28}};
    for (const auto& b : bubbles) {
        engine::Node& bubble = Widget(group, "bubble");
        bubble.GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {b[2], b[2]}, {b[0], b[1]});
        Picture(bubble, "Image/effect/bubble").SetColor({1, 1, 1, 0.8f});
    }
}

// The fill sits in an area of its own because anchors are relative to the parent: a full bar then
// ends at that area's edge, not at the frame's. Both pictures are sliced with side borders only,
// so their ends keep their shape while the middle stretches.
engine::Slider& ProgressBar(engine::Node& canvas) {
    engine::Node& bar = Widget(canvas, "progressSlider");
    bar.GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {1000, 52}, {0, 150});
    engine::Node& frame = Widget(bar, "Background");
    frame.GetComponent<engine::RectTransform>()->Stretch();
    auto& frameImage = Picture(frame, "Image/ui/bar_frame");
    frameImage.SetType(engine::ImageType::Sliced);
    frameImage.SetBorder({24, 0, 24, 0});
    engine::Node& area = Widget(bar, "Fill Area");
    area.GetComponent<engine::RectTransform>()->Stretch(6);
    engine::Node& fill = Widget(area, "Fill");
    // Full height; the slider sets the horizontal anchors to the value.
    fill.GetComponent<engine::RectTransform>()->Stretch();
    auto& fillImage = Picture(fill, "Image/ui/bar_fill");
    fillImage.SetType(engine::ImageType::Sliced);
    fillImage.SetBorder({20, 0, 20, 0});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);  // shows progress; the player cannot drag it
    // Sets the starting value without telling any listener that it changed.
    slider.SetValueWithoutNotify(0);
    return slider;
}

}  // namespace

// The returned pointers belong to nodes under `canvas` and are good only as long as those nodes
// live. The status label starts empty and shows nothing until a text is set.
LoadingScreenWidgets BuildLoadingScreen(engine::Node& canvas) {
    Backdrop(canvas);
    Fish(canvas);
    Title(canvas, "Title", StartupTexts::GameTitle, 0.785f, 190, 12, Color::White());
    Title(canvas, "Subtitle", StartupTexts::GameSubtitle, 0.6f, 104, 9, Cream);
    LoadingScreenWidgets widgets;
    widgets.progressSlider = &ProgressBar(canvas);
    widgets.progressTxt = &Label(canvas, "progressTxt", {0.5f, 0}, {1400, 64}, {0, 84}, "", 40, Color::White());
    widgets.progressTxt->SetOutline(4, Ink);
    return widgets;
}
