/*
 * Lays out the bait panel and wires it to its BaitView. The popup frame comes first, then the view
 * is attached, and each widget is handed to the view as it is made, because Init later drives the
 * bar, the button and the steps through those references. Step places its cards with the same
 * BaitView::FillFor that sets the bar's target, so cards and fill stay aligned when those
 * fractions change.
 */
#include "economy/BaitViewBuilder.h"

#include <string>

#include "behaviours/GrayscaleController.h"
#include "economy/BaitView.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalTxt.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr Vec2 PanelSize{1240, 780};
constexpr float BarWidth = 880;
constexpr Vec2 StepSize{250, 250};
constexpr engine::Color StepTint = engine::Color::Hex(0xFFF1D6);

// One step above its place on the bar: a card with the reward's picture and caption.
std::vector<engine::ComponentRef<GrayscaleController>> Step(engine::Node& steps, const std::string& name, float at,
                                                            const std::string& icon, const std::string& caption) {
    // Half the card's width is taken off to centre it on its mark: at 0.25 the mark is 220 and the
    // offset 95; at 1.0 the mark is 880 and the offset 755, so the last card reaches past the
    // bar's end.
    engine::Node& card = UiKit::Box(steps, name, {0, 0}, StepSize, {at * BarWidth - StepSize.x / 2, 0});
    auto& back = UiKit::Card(card, StepTint);
    auto& picture = UiKit::Picture(UiKit::Box(card, "icon", {0.5f, 1}, {140, 140}, {0, -20}), icon);
    picture.SetPreserveAspect(true);
    auto& label = UiKit::Label(UiKit::Box(card, "caption", {0.5f, 0}, {230, 70}, {0, 16}), "Text", caption, 46);
    label.SetOutline(2, engine::Color::White());
    auto& grey = UiKit::Greyable(back);
    auto& greyIcon = UiKit::Greyable(picture);
    // Only the card and its picture turn grey; the caption is not in the list and keeps its
    // colours.
    return {RefTo(grey), RefTo(greyIcon)};
}

}  // namespace

engine::Node& BuildBaitView(engine::Node& canvas) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "BaitView", PanelSize, "鱼饵补给");
    LocaliseAt(parts.anim, "title/Text", "bait_title");
    auto& view = UiKit::AttachView<BaitView>(parts);

    auto& hint = UiKit::Label(UiKit::Box(parts.anim, "hint", {0.5f, 1}, {1000, 60}, {0, -144}), "Text",
                              "每天看广告领鱼饵，第三次起今天鱼饵无限！", 38);
    hint.SetRaycastTarget(false);
    Localise(hint, "bait_hint");

    // The steps sit where the bar's fill reaches after their advertisement.
    view.fill = RefTo(UiKit::FillBar(parts.anim, "bar", "Image/ui/bar_fill", {0.5f, 0.5f}, {BarWidth, 44}, {0, -130}));
    // As wide as the bar and centred like it, which lets Step measure its offsets in bar units.
    engine::Node& steps = UiKit::Box(parts.anim, "steps", {0.5f, 0.5f}, {BarWidth, StepSize.y}, {0, 60});
    // The captions here and on the next step repeat FirstReward and SecondReward as text, so a
    // changed reward has to be changed here too.
    view.part1 = Step(steps, "part1", BaitView::FillFor(1), "Image/prop/bait", "+10");
    view.part2 = Step(steps, "part2", BaitView::FillFor(2), "Image/prop/bait", "+20");
    view.part3 = Step(steps, "part3", BaitView::FillFor(3), "Image/ui/icon_bait", "无限");
    // The path follows the node names Step gives, so a rename there must be made here as well.
    Localise(*steps.Find("part3/caption/Text")->GetComponent<engine::Text>(), "Unlimited");

    auto& watch = UiKit::PrimaryButton(parts.anim, "btnConform", "看广告领取", {0.5f, 0}, {440, 124}, {0, 50});
    UiKit::Picture(UiKit::Box(watch.GetNode(), "icon_ad", {0, 0.5f}, {72, 72}, {26, 4}), "Image/ui/icon_ad")
        .SetPreserveAspect(true);
    LocaliseAt(watch.GetNode(), "Text", "bait_watch");
    // Both click handlers hold the view by reference, so it must live as long as its buttons.
    UiKit::ClickSound(watch).onClick.Add([&view] { view.ClickConform(); });
    view.btnConform = watch.GetNode().Ref();
    // ClickClose plays the click itself.
    UiKit::CloseButton(parts.anim, "ClickClose").onClick.Add([&view] { view.ClickClose(); });
    return parts.root;
}
