#include "scraping/ScrapeViewBuilder.h"

#include <string>

#include "behaviours/OnUIEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayout.h"
#include "scraping/FishItemUI.h"
#include "scraping/ScrapeControls.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/ScrapeView.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr engine::SliceBorder CardBorder{40, 40, 40, 40};
constexpr Vec2 ListSize{300, 940};
constexpr Vec2 EntrySize{252, 168};
constexpr Vec2 IconSize{200, 132};
constexpr Vec2 InfoSize{330, 520};
constexpr Vec2 SliderSize{64, 560};
constexpr float Margin = 24;
constexpr engine::Color Selected = engine::Color::Hex(0xFF9F1C);
constexpr engine::Color ChipBrown{0.29f, 0.17f, 0.07f, 0.85f};
constexpr const char* Hint = "按住鼠标或手指，从左往右划过鱼身刮下鱼鳞。\n划得太快会刮破鳞片，鱼肉就不值钱了！";

template <typename T>
engine::ComponentRef<T> RefOf(const engine::Node& node) {
    T* c = node.GetComponent<T>();
    return c ? engine::RefTo(*c) : engine::ComponentRef<T>{};
}

engine::Image& Card(engine::Node& node, engine::Color tint = engine::Color::White()) {
    auto& image = UiKit::Picture(node, "Image/ui/card");
    image.SetType(engine::ImageType::Sliced);
    image.SetBorder(CardBorder);
    image.SetColor(tint);
    return image;
}

// One list entry: a card with the selection glow behind the picture.
engine::Node& MakeEntry(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& entry = UiKit::Box(parent, "fishItem", {0.5f, 1}, EntrySize);
    entry.SetActive(false);
    Card(entry);
    auto& item = entry.AddComponent<FishItemUI>();
    auto& button = entry.AddComponent<engine::Button>();
    UiKit::ClickSound(button).onClick.Add([&item] { item.OnClickItem(); });

    engine::Node& select = UiKit::Box(entry, "select", {0.5f, 0.5f}, EntrySize);
    Card(select, Selected).SetRaycastTarget(false);
    select.SetActive(false);
    item.select = select.Ref();

    engine::Node& iconBox = UiKit::Box(entry, "icon", {0.5f, 0.5f}, IconSize);
    auto& icon = UiKit::Picture(iconBox, "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    item.icon = engine::RefTo(icon);
    auto* rect = iconBox.GetComponent<engine::RectTransform>();
    item.iconRect = engine::RefTo(*rect);
    item.fitType = FishItemUI::FitType::Width;
    item.minX = IconSize.y * 0.6f;
    return entry;
}

void List(engine::Node& content, ScrapeView& view) {
    engine::Node& panel = UiKit::Box(content, "list", {0, 0.5f}, ListSize, {Margin, 0});
    Card(panel);
    engine::Node& viewport = UiKit::Box(panel, "scrollRect", {0.5f, 0.5f}, {ListSize.x - 24, ListSize.y - 24});
    viewport.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});  // takes drags between entries
    viewport.AddComponent<engine::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    engine::Node& rows = viewport.CreateChild("content");
    auto& rect = rows.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& stack = rows.AddComponent<engine::VerticalLayout>();
    stack.SetPadding({0, 0, 12, 12});
    stack.SetSpacing(8);
    scroll.SetContent(&rows);
    view.scrollRect = engine::RefTo(scroll);
    view.fishItem = MakeEntry(rows).Ref();
    view.makeItem = MakeEntry;
}

void Info(engine::Node& content, ScrapeView& view) {
    engine::Node& panel = UiKit::Box(content, "info", {1, 0.5f}, InfoSize, {-(Margin * 2 + SliderSize.x), 40});
    Card(panel);
    auto& name =
        UiKit::Label(UiKit::Box(panel, "name", {0.5f, 1}, {InfoSize.x - 40, 100}, {0, -30}), "textName", "", 52);
    view.textName = engine::RefTo(name);
    auto& chip = Card(UiKit::Box(panel, "value", {0.5f, 0.5f}, {InfoSize.x - 60, 110}, {0, 30}), ChipBrown);
    chip.SetRaycastTarget(false);
    auto& value = UiKit::Label(chip.GetNode(), "textScale", "0/0", 60, engine::Color::Hex(0xF5D62E));
    value.SetOutline(3, UiKit::Brown);
    view.textScale = engine::RefTo(value);
    auto& next = UiKit::PrimaryButton(panel, "nextBtn", "下一条", {0.5f, 0}, {InfoSize.x - 60, 120}, {0, 36});
    UiKit::ClickSound(next).onClick.Add([&view] { view.ClickNext(); });
    next.GetNode().SetActive(false);
    view.nextBtn = next.GetNode().Ref();
    if (engine::Node* caption = next.GetNode().Find("Text")) {
        caption->SetName("nextBtnText");
        view.nextBtnText = RefOf<engine::Text>(*caption);
    }
}

engine::Slider& Zoom(engine::Node& content, ScrapeView& view) {
    engine::Node& bar = UiKit::Box(content, "slider", {1, 0.5f}, SliderSize, {-Margin, 40});
    engine::Node& track = UiKit::Box(bar, "Background", {0.5f, 0.5f}, {24, SliderSize.y});
    auto& trackImage = Card(track, engine::Color::Hex(0xE8D3B0));
    trackImage.SetRaycastTarget(false);
    engine::Node& area = UiKit::Box(bar, "Handle Slide Area", {0.5f, 0.5f}, {SliderSize.x, SliderSize.y - 64});
    engine::Node& handle = UiKit::Box(area, "Handle", {0.5f, 0.5f}, {64, 64});
    UiKit::Picture(handle, "Image/ui/slider_knob").SetRaycastTarget(false);
    // Up widens the view; the ends read as the lens they are.
    UiKit::Label(UiKit::Box(bar, "more", {0.5f, 0}, {80, 60}, {0, -64}), "Text", "+", 56);
    UiKit::Label(UiKit::Box(bar, "less", {0.5f, 1}, {80, 60}, {0, 64}), "Text", "−", 56);
    bar.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetDirection(engine::SliderDirection::BottomToTop);
    slider.SetRange(0.5f, 1.5f);
    slider.SetValueWithoutNotify(1);
    slider.SetHandleRect(&handle);
    view.slider = engine::RefTo(slider);
    return slider;
}

void ScrapeArea(engine::Node& content, ScrapeView& view) {
    engine::Node& area = content.CreateChild("scrapeArea");
    area.AddComponent<engine::RectTransform>().Stretch();
    area.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& events = area.AddComponent<OnUIEvent>();
    events.onDown = [&view](engine::Node&) { view.PointDown(); };
    events.onUp = [&view](engine::Node&) { view.PointUp(); };
}

void TipObj(engine::Node& content, ScrapeView& view) {
    engine::Node& tip = UiKit::Box(content, "TipObj", {0.5f, 0}, {1000, 130}, {0, Margin});
    Card(tip, ChipBrown).SetRaycastTarget(false);
    UiKit::Label(tip, "Text", Hint, 38, engine::Color::White());
    tip.SetActive(false);
    view.TipObj = tip.Ref();
}

}  // namespace

engine::Node& BuildScrapeView(engine::Node& canvas, engine::Node& scrapeParent) {
    engine::World::BuildScope scope;
    engine::Scene* scene = canvas.GetScene();
    engine::Node& root = scene ? scene->CreateRoot("ScrapeView") : engine::World::Get().CreateNode("ScrapeView");
    const auto* popups = canvas.GetComponent<engine::Canvas>();
    root.AddComponent<engine::Canvas>().SetSortOrder((popups ? popups->SortOrder() : 0) - 1);
    auto& view = root.AddComponent<ScrapeView>();
    view.scrapeWordPrefab = ScrapeKeys::Word;
    view.scrapeParent = scrapeParent.Ref();

    engine::Node& content = root.CreateChild("content");
    content.AddComponent<engine::RectTransform>().Stretch();
    content.SetActive(false);
    view.content = content.Ref();
    ScrapeArea(content, view);
    List(content, view);
    Info(content, view);
    auto& zoom = Zoom(content, view);
    TipObj(content, view);
    auto& close = UiKit::PictureButton(content, "ClickClose", "Image/ui/close", {1, 1}, {110, 110}, {-Margin, -Margin});
    UiKit::ClickSound(close).onClick.Add([&view] { view.ClickClose(); });

    auto& keys = root.AddComponent<ScrapeControls>();
    keys.view = engine::RefTo(view);
    keys.next = RefOf<engine::Button>(*view.nextBtn.Get());
    keys.close = engine::RefTo(close);
    keys.zoom = engine::RefTo(zoom);
    return root;
}
