/*
 * Builds the scraping screen's node tree and wires it to a ScrapeView. BuildScrapeView creates the
 * root and view first, then the press area, list, info panel, slider, hint and close button,
 * storing references in the view as it goes. Button and press callbacks hold a plain reference to
 * the view, which sits on the root above them. The list's entry maker is handed over as well, so
 * the view can add entries later. The keyboard helpers come last because they need the finished
 * controls.
 */
#include "scraping/ScrapeViewBuilder.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"
#include "localization/LocalTxt.h"
#include "scraping/FishItemUI.h"
#include "scraping/KnifeKeys.h"
#include "scraping/ScrapeControls.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/ScrapeView.h"
#include "ui/ScreenFit.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr Vec2 ListSize{300, 940};
// Six entries with 8 between them need 6 x 168 + 5 x 8 = 1048, more than the 916 the list shows,
// so from there the list scrolls.
constexpr Vec2 EntrySize{252, 168};
constexpr Vec2 IconSize{200, 132};
constexpr Vec2 InfoSize{330, 520};
constexpr Vec2 SliderSize{64, 560};
constexpr float Margin = UiKit::ScreenMargin;
constexpr engine::Color Selected = engine::Color::Hex(0xFF9F1C);
constexpr const char* Hint = "按住鼠标或手指，从左往右划过鱼身刮下鱼鳞。\n划得太快会刮破鳞片，鱼肉就不值钱了！";

template <typename T>
engine::ComponentRef<T> RefOf(const engine::Node& node) {
    // A missing component gives an empty reference instead of dereferencing null.
    T* c = node.GetComponent<T>();
    return c ? engine::RefTo(*c) : engine::ComponentRef<T>{};
}

// One list entry: a card with the selection glow behind the picture.
engine::Node& MakeEntry(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& entry = UiKit::Box(parent, "fishItem", {0.5f, 1}, EntrySize);
    // Entries start hidden; ScrapeView::Init fills in and activates those it makes, while the
    // template stays inactive.
    entry.SetActive(false);
    UiKit::Card(entry);
    auto& item = entry.AddComponent<FishItemUI>();
    auto& button = entry.AddComponent<engine::Button>();
    // The button and the item share one node, so the captured reference is used by a neighbour of
    // the item.
    UiKit::ClickSound(button).onClick.Add([&item] { item.OnClickItem(); });

    // Made before the icon so that it lies behind it; hidden until the entry is selected.
    engine::Node& select = UiKit::Box(entry, "select", {0.5f, 0.5f}, EntrySize);
    UiKit::Card(select, Selected).SetRaycastTarget(false);
    select.SetActive(false);
    item.select = select.Ref();

    engine::Node& iconBox = UiKit::Box(entry, "icon", {0.5f, 0.5f}, IconSize);
    auto& icon = UiKit::Picture(iconBox, "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    // Neither picture nor glow takes the pointer, so a press anywhere on the card reaches the
    // entry's button.
    icon.SetRaycastTarget(false);
    item.icon = engine::RefTo(icon);
    auto* rect = iconBox.GetComponent<engine::RectTransform>();
    item.iconRect = engine::RefTo(*rect);
    item.fitType = FishItemUI::FitType::Width;
    // With an icon box 132 high this is 79.2.
    item.minX = IconSize.y * 0.6f;
    return entry;
}

void List(engine::Node& content, ScrapeView& view) {
    engine::Node& panel = UiKit::Box(content, "list", {0, 0.5f}, ListSize, {Margin, 0});
    UiKit::Card(panel);
    // The inset leaves 276 of width, so a 252 wide entry has 12 free on each side.
    auto list = UiKit::ScrollList(panel, "scrollRect", {ListSize.x - 24, ListSize.y - 24});
    auto& stack = list.content.AddComponent<engine::VerticalLayout>();
    stack.SetPadding({0, 0, 12, 12});
    stack.SetSpacing(8);
    view.scrollRect = engine::RefTo(list.scroll);
    // The template comes from the same function as the later entries; Init uses it chiefly to find
    // the parent they belong under.
    view.fishItem = MakeEntry(list.content).Ref();
    view.makeItem = MakeEntry;
}

void Info(engine::Node& content, ScrapeView& view) {
    // Measured from the right edge: one margin, the slider's 64, then another margin, so the panel
    // stands clear of the slider.
    engine::Node& panel = UiKit::Box(content, "info", {1, 0.5f}, InfoSize, {-(Margin * 2 + SliderSize.x), 40});
    UiKit::Card(panel);
    auto& name =
        UiKit::Label(UiKit::Box(panel, "name", {0.5f, 1}, {InfoSize.x - 40, 100}, {0, -30}), "textName", "", 52);
    view.textName = engine::RefTo(name);
    engine::Node& chip = UiKit::Box(panel, "value", {0.5f, 0.5f}, {InfoSize.x - 60, 110}, {0, 30});
    view.textScale = engine::RefTo(UiKit::ChipLabel(chip, "textScale", "0/0", 60));
    auto& next = UiKit::PrimaryButton(panel, "nextBtn", "下一条", {0.5f, 0}, {InfoSize.x - 60, 120}, {0, 36});
    UiKit::ClickSound(next).onClick.Add([&view] { view.ClickNext(); });
    // Hidden until RefreshUI finds the current fish worked.
    next.GetNode().SetActive(false);
    view.nextBtn = next.GetNode().Ref();
    // Looked up under its old name before the rename. If it is absent the view's reference stays
    // empty and RefreshUI leaves the caption alone.
    if (engine::Node* caption = next.GetNode().Find("Text")) {
        caption->SetName("nextBtnText");
        view.nextBtnText = RefOf<engine::Text>(*caption);
    }
}

}  // namespace

engine::Node& BuildScrapeView(engine::Node& canvas, engine::Node& scrapeParent) {
    engine::World::BuildScope scope;
    engine::Node& root = UiKit::ScreenRoot(canvas, "ScrapeView");
    auto& view = root.AddComponent<ScrapeView>();
    view.scrapeWordPrefab = ScrapeKeys::Word;
    view.scrapeParent = scrapeParent.Ref();

    engine::Node& content = UiKit::Cover(root, "content");
    // The panels are hidden here rather than the root, which carries the view and the key
    // controls.
    content.SetActive(false);
    FitScreen(content, UiKit::FullScreenDesign);
    view.content = content.Ref();
    // Made before the panels so that it lies behind them, and presses on the list or buttons do
    // not start a stroke.
    engine::Node& area = UiKit::PressArea(
        content, "scrapeArea", [&view] { view.PointDown(); }, [&view] { view.PointUp(); });
    List(content, view);
    Info(content, view);
    auto& zoom = UiKit::ZoomSlider(content, "slider", SliderSize, {-Margin, 40}, engine::Color::Hex(0xE8D3B0));
    view.slider = engine::RefTo(zoom);
    engine::Node& tip = UiKit::HintChip(content, "TipObj", Hint, {0.5f, 0}, {1000, 130}, {0, Margin});
    LocaliseAt(tip, "Text", "scrapehint");
    view.TipObj = tip.Ref();
    auto& close = UiKit::ScreenCloseButton(content, "ClickClose");
    UiKit::ClickSound(close).onClick.Add([&view] { view.ClickClose(); });
    AddKnifeKeys(root, content, view, area);

    auto& keys = root.AddComponent<ScrapeControls>();
    keys.view = engine::RefTo(view);
    // Info must have run by now: nextBtn is dereferenced without a test.
    keys.next = RefOf<engine::Button>(*view.nextBtn.Get());
    keys.close = engine::RefTo(close);
    keys.zoom = engine::RefTo(zoom);
    return root;
}
