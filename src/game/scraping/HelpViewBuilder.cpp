#include "scraping/HelpViewBuilder.h"

#include "behaviours/OnUIEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scraping/HelpView.h"
#include "scraping/ScrapeTemplates.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr Vec2 InfoSize{380, 470};
constexpr Vec2 SliderSize{64, 560};
constexpr float Margin = 24;
constexpr engine::Color ChipBrown{0.29f, 0.17f, 0.07f, 0.85f};
constexpr engine::Color Foam = engine::Color::Hex(0xE3F6F4);
constexpr const char* Hint = "按住并划过客人身上的藤壶，把它们刮下来。\n划得太快会弄伤客人，那块藤壶就不算钱了！";

engine::Image& Card(engine::Node& node, engine::Color tint = engine::Color::White()) {
    auto& image = UiKit::Picture(node, "Image/ui/card");
    image.SetType(engine::ImageType::Sliced);
    image.SetBorder({40, 40, 40, 40});
    image.SetColor(tint);
    return image;
}

void Info(engine::Node& content, HelpView& view) {
    engine::Node& panel = UiKit::Box(content, "info", {1, 0.5f}, InfoSize, {-(Margin * 2 + SliderSize.x), 40});
    Card(panel, Foam);
    auto& name =
        UiKit::Label(UiKit::Box(panel, "name", {0.5f, 1}, {InfoSize.x - 40, 100}, {0, -30}), "textName", "", 52);
    view.textName = RefTo(name);
    auto& chip = Card(UiKit::Box(panel, "share", {0.5f, 0.5f}, {InfoSize.x - 40, 110}, {0, 20}), ChipBrown);
    chip.SetRaycastTarget(false);
    auto& share = UiKit::Label(chip.GetNode(), "textBarnacle", "藤壶清理进度:0%", 40, engine::Color::Hex(0xF5D62E));
    share.SetOutline(3, UiKit::Brown);
    view.textBarnacle = RefTo(share);
    auto& done = UiKit::PrimaryButton(panel, "ClickClose_done", "完成", {0.5f, 0}, {InfoSize.x - 60, 120}, {0, 36});
    UiKit::ClickSound(done).onClick.Add([&view] { view.ClickClose(); });
}

void Zoom(engine::Node& content, HelpView& view) {
    engine::Node& bar = UiKit::Box(content, "slider", {1, 0.5f}, SliderSize, {-Margin, 40});
    Card(UiKit::Box(bar, "Background", {0.5f, 0.5f}, {24, SliderSize.y}), engine::Color::Hex(0xBFE3E0))
        .SetRaycastTarget(false);
    engine::Node& area = UiKit::Box(bar, "Handle Slide Area", {0.5f, 0.5f}, {SliderSize.x, SliderSize.y - 64});
    engine::Node& handle = UiKit::Box(area, "Handle", {0.5f, 0.5f}, {64, 64});
    UiKit::Picture(handle, "Image/ui/slider_knob").SetRaycastTarget(false);
    UiKit::Label(UiKit::Box(bar, "more", {0.5f, 0}, {80, 60}, {0, -64}), "Text", "+", 56);
    UiKit::Label(UiKit::Box(bar, "less", {0.5f, 1}, {80, 60}, {0, 64}), "Text", "−", 56);
    bar.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetDirection(engine::SliderDirection::BottomToTop);
    slider.SetRange(0.5f, 1.5f);
    slider.SetValueWithoutNotify(1);
    slider.SetHandleRect(&handle);
    view.slider = RefTo(slider);
}

void HelpArea(engine::Node& content, HelpView& view) {
    engine::Node& area = content.CreateChild("helpArea");
    area.AddComponent<engine::RectTransform>().Stretch();
    area.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& events = area.AddComponent<OnUIEvent>();
    events.onDown = [&view](engine::Node&) { view.PointDown(); };
    events.onUp = [&view](engine::Node&) { view.PointUp(); };
}

void TipObj(engine::Node& content, HelpView& view) {
    engine::Node& tip = UiKit::Box(content, "TipObj", {0.5f, 0}, {1000, 130}, {0, Margin});
    Card(tip, ChipBrown).SetRaycastTarget(false);
    UiKit::Label(tip, "Text", Hint, 38, engine::Color::White());
    tip.SetActive(false);
    view.TipObj = tip.Ref();
}

}  // namespace

engine::Node& BuildHelpView(engine::Node& canvas, engine::Node& scrapeParent) {
    engine::World::BuildScope scope;
    engine::Scene* scene = canvas.GetScene();
    engine::Node& root = scene ? scene->CreateRoot("HelpView") : engine::World::Get().CreateNode("HelpView");
    const auto* popups = canvas.GetComponent<engine::Canvas>();
    root.AddComponent<engine::Canvas>().SetSortOrder((popups ? popups->SortOrder() : 0) - 1);
    auto& view = root.AddComponent<HelpView>();
    view.scrapeWordPrefab = ScrapeKeys::Word;
    view.scrapeParent = scrapeParent.Ref();

    engine::Node& content = root.CreateChild("content");
    content.AddComponent<engine::RectTransform>().Stretch();
    content.SetActive(false);
    view.content = content.Ref();
    HelpArea(content, view);
    Info(content, view);
    Zoom(content, view);
    TipObj(content, view);
    auto& close = UiKit::PictureButton(content, "ClickClose", "Image/ui/close", {1, 1}, {110, 110}, {-Margin, -Margin});
    UiKit::ClickSound(close).onClick.Add([&view] { view.ClickClose(); });
    view.btnClose = RefTo(close);
    return root;
}
