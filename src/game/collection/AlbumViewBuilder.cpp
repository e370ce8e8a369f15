#include "collection/AlbumViewBuilder.h"

#include <algorithm>
#include <string>

#include "behaviours/GrayscaleController.h"
#include "collection/AlbumItem.h"
#include "collection/AlbumView.h"
#include "collection/StarsBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "localization/LocalRefresh.h"
#include "localization/LocalTxt.h"
#include "services/ResourceManager.h"
#include "ui/PopupFit.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

// Fits the narrowest canvas (4:3 is 1440 units wide at the reference height). On a smaller canvas
// it reflows down to the smallest size: narrower rows, fewer columns of cards, a shorter grid
// that scrolls.
constexpr Vec2 PanelSize{1360, 1040};
constexpr Vec2 SmallestPanel{1120, 860};
// The rows' distance from the panel's sides, and the species well's from its bottom and top.
constexpr float RowInset = 60;
constexpr float WellBottom = 158;
constexpr float WellTop = 438;
constexpr Vec2 TabSize{250, 92};
constexpr float BarWidth = 860;
constexpr Vec2 GridSize{1240, 420};
constexpr Vec2 CardSize{164, 200};
// The claim row's bar, and the room it has to spare before it must narrow for the button.
constexpr float ClaimBarWidth = 420;
constexpr float ClaimBarSpare = 100;
constexpr float BoxSize = 96;
// The star bar under the tabs (its chests stagger above and below the bar), and the twin the
// box contents open from.
constexpr float StarsTop = 300;
constexpr engine::Color PopupTint = engine::Color::Hex(0xFFF6E5);

void Tabs(engine::Node& panel, AlbumView& view) {
    const char* captions[AlbumView::TabCount] = {"鱼类", "其他", "杂物", "完美"};
    const char* keys[AlbumView::TabCount] = {"album_fish", "album_other", "album_junk", "album_perfect"};
    const float step = TabSize.x + 16;
    engine::Node& strip = UiKit::Box(panel, "tabs", {0.5f, 1}, {step * AlbumView::TabCount, TabSize.y}, {0, -146});
    for (int i = 0; i < AlbumView::TabCount; ++i) {
        const int index = i + 1;
        engine::Node& tab =
            UiKit::Box(strip, "ClickType_" + std::to_string(index), {0, 0.5f}, TabSize, {i * step + 8, 0});
        auto& back = UiKit::Picture(tab, "Image/ui/tab");
        view.btnTypes[i] = RefTo(back);
        auto& caption = UiKit::Label(tab, "Text", captions[i], 42);
        caption.SetRaycastTarget(false);
        Localise(caption, keys[i]);
        UiKit::ClickSound(tab.AddComponent<engine::Button>()).onClick.Add([&view, index] { view.ClickType(index); });
    }
    view.spSelect = {ResourceManager::Single().LoadSprite("Image/ui/tab"),
                     ResourceManager::Single().LoadSprite("Image/ui/tab_selected")};
}

// A star box: the chest, greyed until its stars are reached, its condition on it.
engine::Node& MakeBox(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& box = UiKit::Box(parent, "boxItem", {0.5f, 0.5f}, {BoxSize, BoxSize});
    auto* rect = box.GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    box.SetActive(false);
    auto& chest = UiKit::Picture(box, "Image/ui/box_closed");
    chest.SetPreserveAspect(true);
    UiKit::Greyable(chest);
    UiKit::ClickSound(box.AddComponent<engine::Button>());
    // A direct child, where the view looks for it, on the chest's front: under the chest the
    // species list would cover it.
    auto& label = UiKit::Label(box, "text", "", 32);
    label.GetNode().GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {120, 40}, {0, 4});
    label.SetOutline(2, engine::Color::White());
    label.SetRaycastTarget(false);
    return box;
}

void StarBar(engine::Node& panel, AlbumView& view) {
    engine::Node& row = UiKit::Box(panel, "stars", {0.5f, 1}, {1240, 130}, {0, -StarsTop});
    UiKit::SpanWidth(row, RowInset);
    UiKit::Picture(UiKit::Box(row, "icon", {0, 0.5f}, {84, 84}, {10, 0}), "Image/ui/star").SetPreserveAspect(true);
    auto& count = UiKit::MoneyLabel(UiKit::Box(row, "count", {0, 0.5f}, {150, 84}, {100, 0}), "tStarNum", "0", 52);
    count.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    view.tStarNum = RefTo(count);
    auto& fill = UiKit::FillBar(row, "boxParent", "Image/ui/bar_fill_gold", {1, 0.5f}, {BarWidth, 36}, {-70, 20});
    view.progressStar = RefTo(fill);
    view.boxParent = row.Find("boxParent")->Ref();
    view.boxItem = MakeBox(*row.Find("boxParent")).Ref();
    view.makeBox = MakeBox;
    view.spBoxs = {ResourceManager::Single().LoadSprite("Image/ui/box_closed"),
                   ResourceManager::Single().LoadSprite("Image/ui/box_open")};
}

// A species card: the picture (or the placeholder) over its stars.
engine::Node& MakeCard(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& card = UiKit::Box(parent, "item", {0, 1}, CardSize);
    card.SetActive(false);
    UiKit::Card(card);
    auto& filler = card.AddComponent<AlbumItem>();
    auto& icon = UiKit::Picture(UiKit::Box(card, "icon", {0.5f, 1}, {130, 130}, {0, -14}), "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    filler.icon = RefTo(icon);
    filler.unkonwn = ResourceManager::Single().LoadSprite("Image/ui/unknown");
    filler.star = RefTo(BuildStarRow(card, {0.5f, 0}, {0, 14}, 28));
    UiKit::ClickSound(card.AddComponent<engine::Button>()).onClick.Add([&filler] { filler.ClickShow(); });
    return card;
}

void Grid(engine::Node& panel, AlbumView& view) {
    engine::Node& well = UiKit::Box(panel, "well", {0.5f, 0}, {GridSize.x + 24, GridSize.y + 24}, {0, WellBottom});
    UiKit::Inset(well, RowInset - 12, RowInset - 12, WellBottom, WellTop);
    UiKit::Card(well, UiKit::WellTint);
    auto list = UiKit::ScrollList(well, "scroll", GridSize);
    list.scroll.GetNode().GetComponent<engine::RectTransform>()->Stretch(12);
    engine::Node& content = list.content;
    auto& grid = content.AddComponent<engine::GridLayout>();
    grid.SetCellSize(CardSize);
    grid.SetSpacing({10, 12});
    grid.SetPadding({14, 14, 14, 14});
    view.item = MakeCard(content).Ref();
    view.makeItem = MakeCard;
}

void ClaimRow(engine::Node& panel, AlbumView& view) {
    engine::Node& row = UiKit::Box(panel, "collection", {0.5f, 0}, {1240, 110}, {0, 30});
    UiKit::SpanWidth(row, RowInset);
    auto& progress = UiKit::Label(UiKit::Box(row, "progress", {0, 0.5f}, {380, 80}), "tRewardProgress", "", 40);
    progress.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    view.tRewardProgress = RefTo(progress);
    view.progressReward = RefTo(
        UiKit::FillBar(row, "progressReward", "Image/ui/bar_fill_green", {0, 0.5f}, {ClaimBarWidth, 36}, {390, 0}));
    auto& name = UiKit::Label(UiKit::Box(row, "name", {0, 1}, {300, 30}, {390, 0}), "tRewardName", "", 26);
    view.tRewardName = RefTo(name);
    auto& claim = UiKit::PrimaryButton(row, "btnConform", "领取", {1, 0.5f}, {300, 104});
    UiKit::ClickSound(claim).onClick.Add([&view] { view.ClickConform(); });
    auto& grey = UiKit::Greyable(*claim.GetNode().GetComponent<engine::Image>());
    view.btnConform = RefTo(grey);
}

// A modal inside the album: a veil over the panel that closes the popup when tapped.
engine::Node& Modal(engine::Node& panel, const std::string& name, std::function<void()> close) {
    engine::Node& root = UiKit::Cover(panel, name);
    root.SetActive(false);
    engine::Node& veil = UiKit::Cover(root, "ClickClose");
    UiKit::Picture(veil, "Image/ui/veil");
    veil.AddComponent<engine::Button>().onClick.Add(std::move(close));
    return root;
}

engine::Node& MakeRewardLine(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& line = UiKit::Box(parent, "item", {0, 1}, {150, 170});
    line.SetActive(false);
    auto& icon = UiKit::Picture(UiKit::Box(line, "icon", {0.5f, 1}, {110, 110}), "Image/prop/money");
    icon.SetPreserveAspect(true);
    UiKit::MoneyLabel(UiKit::Box(line, "amount", {0.5f, 0}, {150, 56}), "itemText", "", 40);
    return line;
}

void PropBox(engine::Node& panel, AlbumView& view) {
    engine::Node& root = Modal(panel, "albumPropBox", [&view] {
        if (AlbumPropBox* box = view.albumPropBox.Get()) box->ClickClose();
    });
    auto& box = root.AddComponent<AlbumPropBox>();
    // The twin of the star bar, so the contents open right above the tapped box.
    engine::Node& stars = UiKit::Box(root, "stars", {0.5f, 1}, {1240, 130}, {0, -StarsTop});
    UiKit::SpanWidth(stars, RowInset);
    engine::Node& bar = UiKit::Box(stars, "bar", {1, 0.5f}, {BarWidth, 36}, {-70, 20});
    engine::Node& pos = UiKit::Box(bar, "pos", {0.5f, 0.5f}, {0, 0});
    engine::Node& grid = UiKit::Box(pos, "grid", {0.5f, 0.5f}, {380, 220});
    auto* rect = grid.GetComponent<engine::RectTransform>();
    // Opens downwards, over the species grid rather than the tabs and the close button.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -80});
    UiKit::Card(grid, PopupTint);
    engine::Node& lines = UiKit::Box(grid, "lines", {0.5f, 0.5f}, {340, 190});
    auto& layout = lines.AddComponent<engine::GridLayout>();
    layout.SetCellSize({150, 170});
    layout.SetSpacing({20, 0});
    layout.SetFitHeight(false);
    engine::Node& line = MakeRewardLine(lines);
    box.pos = pos.Ref();
    box.grid = grid.Ref();
    box.item = line.Ref();
    box.itemIcon = RefTo(*line.Find("icon")->GetComponent<engine::Image>());
    box.itemText = RefTo(*line.Find("amount/itemText")->GetComponent<engine::Text>());
    // Each line is made from the template as it stands, with the picture and amount just set.
    box.makeItem = [&box](engine::Node& parent) -> engine::Node& {
        engine::Node& copy = MakeRewardLine(parent);
        if (const engine::Image* from = box.itemIcon.Get())
            copy.Find("icon")->GetComponent<engine::Image>()->SetSprite(from->GetSprite());
        if (const engine::Text* from = box.itemText.Get())
            copy.Find("amount/itemText")->GetComponent<engine::Text>()->SetText(from->GetText());
        return copy;
    };
    view.albumPropBox = RefTo(box);
}

void PropShow(engine::Node& panel, AlbumView& view) {
    engine::Node& root = Modal(panel, "albumPropShow", [&view] {
        if (AlbumPropShow* show = view.albumPropShow.Get()) show->ClickClose();
    });
    auto& show = root.AddComponent<AlbumPropShow>();
    // From the top: the picture, the name, the stars; from the bottom: the coins, over them the
    // depths, clear of the stars.
    constexpr float Height = 580;
    engine::Node& mes = UiKit::Box(root, "mes", {0.5f, 0.5f}, {AlbumPropShow::MinAspect * Height, Height});
    auto* rect = mes.GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    UiKit::Sliced(mes, "Image/ui/panel", UiKit::PanelBorder);
    auto& icon = UiKit::Picture(UiKit::Box(mes, "fishIcon", {0.5f, 1}, {520, 230}, {0, -40}), "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    show.fishIcon = RefTo(icon);
    show.unknown = ResourceManager::Single().LoadSprite("Image/ui/unknown");
    show.tName = RefTo(UiKit::Label(UiKit::Box(mes, "name", {0.5f, 1}, {560, 70}, {0, -280}), "tName", "", 52));
    auto& stars = BuildStarRow(mes, {0.5f, 1}, {0, -356}, 44);
    stars.centred = true;
    show.star = RefTo(stars);
    show.tMes = RefTo(UiKit::Label(UiKit::Box(mes, "depth", {0.5f, 0}, {560, 56}, {0, 100}), "tMes", "", 38));
    // The label's parent is the whole coin display.
    engine::Node& coin = UiKit::Box(mes, "coin", {0.5f, 0}, {240, 56}, {0, 36});
    UiKit::Picture(UiKit::Box(coin, "icon", {0, 0.5f}, {56, 56}), "Image/ui/coin").SetPreserveAspect(true);
    auto& cash = UiKit::MoneyLabel(coin, "coinLabel", "", 44);
    cash.GetNode().GetComponent<engine::RectTransform>()->Place({1, 0.5f}, {170, 56});
    show.coinLabel = RefTo(cash);
    show.mes = mes.Ref();
    view.albumPropShow = RefTo(show);
}

// The bars are placed by their width (the chests stand along the star bar at their share of it),
// so they are sized for the panel; the claim bar gives up width to the claim button.
void Reflow(engine::Node& panel, AlbumView& view) {
    auto* fit = panel.GetComponent<PopupFit>();
    fit->smallest = SmallestPanel;
    engine::Node* bars[] = {panel.Find("stars/boxParent"), panel.Find("albumPropBox/stars/bar")};
    engine::Node* claim = panel.Find("collection/progressReward");
    fit->reflowed = [&view, bars, claim](Vec2 size) {
        const float narrower = PanelSize.x - size.x;
        for (engine::Node* bar : bars) {
            auto* rect = bar->GetComponent<engine::RectTransform>();
            rect->SetSizeDelta({BarWidth - narrower, rect->SizeDelta().y});
        }
        auto* rect = claim->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({std::min(ClaimBarWidth, ClaimBarWidth + ClaimBarSpare - narrower), rect->SizeDelta().y});
        // A window resized while the album is up: the chests move to the new bar; the fill and
        // the cards stay as they are.
        if (view.Shown()) view.PlaceStarBoxes();
    };
}

}  // namespace

engine::Node& BuildAlbumView(engine::Node& canvas) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "AlbumView", PanelSize, "图鉴");
    LocaliseAt(parts.anim, "title/Text", "album");
    auto& view = UiKit::AttachView<AlbumView>(parts);
    Tabs(parts.anim, view);
    StarBar(parts.anim, view);
    Grid(parts.anim, view);
    ClaimRow(parts.anim, view);
    // The two popups come last, over everything.
    UiKit::ClickSound(UiKit::CloseButton(parts.anim, "ClickClose")).onClick.Add([&view] { view.ClickClose(); });
    PropBox(parts.anim, view);
    PropShow(parts.anim, view);
    Reflow(parts.anim, view);
    // Progress, the claim caption and the names on the cards are composed as the album shows.
    OnLanguageChange(parts.content, [&view] { view.RefreshUI(); });
    return parts.root;
}
