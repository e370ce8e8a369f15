/*
 * Builds widgets as node trees from small pieces up: Box and Cover place a node, Picture, Sliced
 * and Card put an image on it, Label adds text in a child, and the buttons, bars, lists and popups
 * combine these. Builders hand back a reference to the part the caller goes on to use, without
 * passing ownership, and the class keeps no state between calls. Purely decorative images often
 * give up raycasts, so that presses reach the widget or the world behind them.
 */
#include "ui/UiKit.h"

#include <memory>
#include <utility>

#include "behaviours/GrayscaleController.h"
#include "behaviours/OnUIEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "ui/PopupFit.h"

namespace {

// Nine-slice borders of the generated bars, sprite pixels (left, bottom, right, top).
constexpr engine::SliceBorder BarBorder{24, 0, 24, 0};
// Fully transparent: an image in this colour shows nothing but still gives presses and drags
// something to hit.
constexpr engine::Color Clear{0, 0, 0, 0};
constexpr float TitleHeight = 110;

// Shared body of the primary and secondary buttons, which differ only in the picture `key`. The
// caption sits in a child, so its text can be changed without touching the button's image.
engine::Button& CaptionButton(engine::Node& parent, const std::string& name, const std::string& caption,
                              const std::string& key, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& node = UiKit::Box(parent, name, anchor, size, offset);
    UiKit::Sliced(node, key, UiKit::ButtonBorder);
    UiKit::Label(node, "Text", caption, 40, engine::Color::White()).SetOutline(2, UiKit::Brown);
    return node.AddComponent<engine::Button>();
}

}  // namespace

engine::Node& UiKit::Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                         engine::Vec2 offset) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Place(anchor, size, offset);
    return node;
}

engine::Node& UiKit::Cover(engine::Node& parent, const std::string& name) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    return node;
}

// With anchors on all four corners, the size delta is what the node lacks of its parent's size,
// and the position shifts its centre. For left 20, right 60 in a parent 1000 wide: delta -80 gives
// width 920, and the shift of -20 puts the centre at 480, so the node spans 20 to 940. The node
// must already have a RectTransform, which is not checked.
void UiKit::Inset(engine::Node& node, float left, float right, float bottom, float top) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({-(left + right), -(bottom + top)});
    rect->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}

// Only the horizontal anchors are spread; the height anchor is read from AnchorMin and used for
// both ends, so a node stretched vertically would lose that stretch. Position x becomes 0, which
// gives equal margins only with the pivot at the middle of the width. The node must already have a
// RectTransform.
void UiKit::SpanWidth(engine::Node& node, float inset) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    const float y = rect->AnchorMin().y;
    rect->SetAnchors({0, y}, {1, y});
    rect->SetSizeDelta({-2 * inset, rect->SizeDelta().y});
    rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

// Adds a new Image component on each call, so it is meant to be used once per node; Sliced and
// Card come through here too.
engine::Image& UiKit::Picture(engine::Node& node, const std::string& key) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(ResourceManager::Single().LoadSprite(key));
    return image;
}

engine::Image& UiKit::Sliced(engine::Node& node, const std::string& key, engine::SliceBorder border) {
    auto& image = Picture(node, key);
    image.SetType(engine::ImageType::Sliced);
    image.SetBorder(border);
    return image;
}

engine::Image& UiKit::Card(engine::Node& node, engine::Color tint) {
    auto& image = Sliced(node, "Image/ui/card");
    image.SetColor(tint);
    return image;
}

engine::Text& UiKit::Label(engine::Node& parent, const std::string& name, const std::string& text, int fontSize,
                           engine::Color colour) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    return label;
}

engine::Text& UiKit::MoneyLabel(engine::Node& parent, const std::string& name, const std::string& text, int fontSize,
                                float outline) {
    auto& label = Label(parent, name, text, fontSize, MoneyYellow);
    label.SetOutline(outline, Brown);
    return label;
}

// The chip image goes on `box` itself and the text into a child, so `box` should not carry an
// image yet.
engine::Text& UiKit::ChipLabel(engine::Node& box, const std::string& name, const std::string& text, int fontSize) {
    Card(box, ChipBrown).SetRaycastTarget(false);
    return MoneyLabel(box, name, text, fontSize);
}

engine::Node& UiKit::HintChip(engine::Node& parent, const std::string& name, const std::string& text,
                              engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& chip = Box(parent, name, anchor, size, offset);
    Card(chip, ChipBrown).SetRaycastTarget(false);
    Label(chip, "Text", text, 38, engine::Color::White());
    chip.SetActive(false);
    return chip;
}

engine::Image& UiKit::FillBar(engine::Node& parent, const std::string& name, const std::string& fillKey,
                              engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& track = Box(parent, name, anchor, size, offset);
    Sliced(track, "Image/ui/bar_frame", BarBorder).SetRaycastTarget(false);
    // The fill is a child of the track, so it is drawn over the frame; a caller that needs the
    // track finds it as the parent of the returned image's node.
    auto& fill = Picture(Cover(track, "fill"), fillKey);  // a track that narrows takes its fill along
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    return fill;
}

GrayscaleController& UiKit::Greyable(engine::Image& image) {
    auto& grey = image.GetNode().AddComponent<GrayscaleController>();
    grey.image = RefTo(image);
    // Each call makes its own material, so no two images share one.
    grey.material = std::make_shared<engine::Material>("Grayscale");
    return grey;
}

UiKit::ScrollParts UiKit::ScrollList(engine::Node& parent, const std::string& name, engine::Vec2 size) {
    engine::Node& viewport = Box(parent, name, {0.5f, 0.5f}, size);
    viewport.AddComponent<engine::Image>().SetColor(Clear);
    viewport.AddComponent<engine::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    engine::Node& content = viewport.CreateChild("content");
    auto& rect = content.AddComponent<engine::RectTransform>();
    // Both anchors lie on the viewport's top edge, so the width follows the viewport while the
    // height is the size delta alone, 0 at first. With the pivot at the top, added height extends
    // downward; whoever fills the list has to provide that height.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    scroll.SetContent(&content);
    return {scroll, content};
}

// The returned slider sits on the bar node, whose clear image spans the full `size` and takes the
// presses, so the area to grab is wider than the 24 unit track.
engine::Slider& UiKit::ZoomSlider(engine::Node& parent, const std::string& name, engine::Vec2 size, engine::Vec2 offset,
                                  engine::Color trackTint) {
    constexpr float Knob = 64;
    engine::Node& bar = Box(parent, name, {1, 0.5f}, size, offset);
    Card(Box(bar, "Background", {0.5f, 0.5f}, {24, size.y}), trackTint).SetRaycastTarget(false);
    // Shorter than the bar by one knob, half at each end, so the knob stays within the bar when
    // its centre reaches an end of this area. A bar 600 high gives an area of 536, from 32 to 568.
    engine::Node& area = Box(bar, "Handle Slide Area", {0.5f, 0.5f}, {size.x, size.y - Knob});
    engine::Node& handle = Box(area, "Handle", {0.5f, 0.5f}, {Knob, Knob});
    Picture(handle, "Image/ui/slider_knob").SetRaycastTarget(false);
    // Up widens the view; the ends read as the lens they are.
    Label(Box(bar, "more", {0.5f, 0}, {80, 60}, {0, -Knob}), "Text", "+", 56);
    // Box pivots at its anchor, so the label's top edge lies 64 above the bar's top and its bottom
    // edge 4 above it, clear of the knob. The "+" mirrors this below.
    Label(Box(bar, "less", {0.5f, 1}, {80, 60}, {0, Knob}), "Text", "−", 56);
    bar.AddComponent<engine::Image>().SetColor(Clear);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetDirection(engine::SliderDirection::BottomToTop);
    slider.SetRange(0.5f, 1.5f);
    // The middle of the range, set without calling change listeners.
    slider.SetValueWithoutNotify(1);
    slider.SetHandleRect(&handle);
    return slider;
}

// Both callbacks are called without a check, so neither may be empty: calling an empty
// std::function throws. They are moved into the handlers and live as long as those do.
engine::Node& UiKit::PressArea(engine::Node& parent, const std::string& name, std::function<void()> down,
                               std::function<void()> up) {
    engine::Node& area = Cover(parent, name);
    area.AddComponent<engine::Image>().SetColor(Clear);
    auto& events = area.AddComponent<OnUIEvent>();
    events.onDown = [down = std::move(down)](engine::Node&) { down(); };
    events.onUp = [up = std::move(up)](engine::Node&) { up(); };
    return area;
}

engine::Node& UiKit::ScreenRoot(engine::Node& canvas, const std::string& name) {
    engine::Scene* scene = canvas.GetScene();
    engine::Node& root = scene ? scene->CreateRoot(name) : engine::World::Get().CreateNode(name);
    const auto* popups = canvas.GetComponent<engine::Canvas>();
    // One below the popups' canvas: order 10 there gives 9 here. A `canvas` node without a Canvas
    // component counts as order 0, which gives -1.
    root.AddComponent<engine::Canvas>().SetSortOrder((popups ? popups->SortOrder() : 0) - 1);
    return root;
}

// Children are added back to front: the veil comes before the panel, so the panel is drawn over it
// and gets presses first. The returned struct holds plain references into this tree, good only
// while the nodes live.
UiKit::PopupParts UiKit::Popup(engine::Node& canvasRoot, const std::string& viewName, engine::Vec2 panelSize,
                               const std::string& title) {
    engine::Node& root = Cover(canvasRoot, viewName);
    engine::Node& content = Cover(root, "content");
    // Hidden before it is filled, so the popup stays out of sight until its view activates it.
    content.SetActive(false);

    // The veil takes every press that misses the panel, so the world below stays still.
    Picture(Cover(content, "veil"), "Image/ui/veil");

    engine::Node& anim = Box(content, "anim", {0.5f, 0.5f}, panelSize);
    Sliced(anim, "Image/ui/panel", PanelBorder);
    anim.AddComponent<PopupFit>();
    engine::Node& titleBox = Box(anim, "title", {0.5f, 1}, {panelSize.x - 240, TitleHeight}, {0, -30});
    // Replaces the fixed width given above by margins of 120 on each side. On a panel 1000 wide
    // both come to 760, but only the margins follow when the panel's width changes.
    SpanWidth(titleBox, 120);  // clear of the close button on a panel that reflows
    Label(titleBox, "Text", title, 56);
    return {root, content, anim};
}

engine::Button& UiKit::PrimaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    return CaptionButton(parent, name, caption, "Image/ui/button_primary", anchor, size, offset);
}

engine::Button& UiKit::SecondaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                       engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    return CaptionButton(parent, name, caption, "Image/ui/button_secondary", anchor, size, offset);
}

engine::Button& UiKit::PictureButton(engine::Node& parent, const std::string& name, const std::string& key,
                                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& node = Box(parent, name, anchor, size, offset);
    Picture(node, key).SetPreserveAspect(true);
    return node.AddComponent<engine::Button>();
}

// Anchored and pivoted at the corner, the 96 unit picture sticks out by 28 to the right and above,
// leaving 68 over the panel.
engine::Button& UiKit::CloseButton(engine::Node& panel, const std::string& name) {
    // Overhangs the rim a little, as on a phone where the corner is easier to hit.
    return PictureButton(panel, name, "Image/ui/close", {1, 1}, {96, 96}, {28, 28});
}

// The negative offsets move the button inward from the corner, so that it stays wholly on the
// screen, ScreenMargin from both edges.
engine::Button& UiKit::ScreenCloseButton(engine::Node& content, const std::string& name) {
    return PictureButton(content, name, "Image/ui/close", {1, 1}, {110, 110}, {-ScreenMargin, -ScreenMargin});
}

// Adds a listener beside those already there, so calling it twice on one button plays the sound
// twice per press.
engine::Button& UiKit::ClickSound(engine::Button& button) {
    button.onClick.Add([] { GameCalls::Click(); });
    return button;
}
