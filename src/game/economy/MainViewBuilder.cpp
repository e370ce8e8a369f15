#include "economy/MainViewBuilder.h"

#include <string>

#include "economy/BaitRecover.h"
#include "economy/DesktopControls.h"
#include "economy/HudLayout.h"
#include "economy/MainView.h"
#include "economy/MoneyItem.h"
#include "economy/MoneyItemMax.h"
#include "economy/WallHoldCue.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalRefresh.h"
#include "localization/LocalTxt.h"
#include "localization/Localised.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"
#include "tables/GameConfig.h"
#include "ui/DisplayRefresh.h"
#include "ui/IdleLoop.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr engine::Color DepthOrange = engine::Color::Hex(0xE37D23);
constexpr engine::Color SoftBrown = engine::Color::Hex(0x8A6A4A);

// Canvas units of the 1920x1080 reference; offsets from the anchored corner, y up.
constexpr float Margin = 36;
constexpr Vec2 CounterSize{230, 84};
constexpr Vec2 StockSize{210, 84};
constexpr float RowStep = 96;
constexpr float ColumnTop = 252;
constexpr float ColumnStep = 138;
constexpr float ColumnButton = 116;
// A short screen wraps the column into columns of three rows, or of two where it starts low,
// side by side far enough that the captions keep apart.
constexpr int ColumnRows = 5;
constexpr float ColumnPitch = 176;
constexpr int ColumnGroup = 1;
constexpr int WalkGroup = 2;
// Where the best depth hangs under the counters, the column starts below it.
constexpr float UnderCountersTop = 246;
constexpr float LowColumnTop = UnderCountersTop + 84 + 24;
// Lower still, under the hull and the guide's hint on it, on a 4:3 screen.
constexpr float UnderHullTop = 420;
// Under the hint on a short canvas, where the deck is framed lower (DeckFraming): two rows.
constexpr float UnderLowHullTop = 390;
constexpr float TopButton = 104;
constexpr float WalkButton = 170;
constexpr float ActionButton = 250;
constexpr float SideButton = 130;
constexpr float SteerArrow = 280;
// The counter's x from the screen's centre on deck.
constexpr float CounterX = 565;
// Right edge of the +10 bag button, the last of the top-left block, with its advertisement mark.
constexpr float BagRight = Margin + 18 + CounterSize.x + 40 + StockSize.x + 22 + 170 + 16;
// Top of the row under the top row of buttons.
constexpr float SecondRowTop = 24 + TopButton + 28;
// How far, and how many times, the corner buttons step left for a customer's name.
constexpr float CornerStep = 20;
constexpr int CornerSteps = 40;
// The counter's front from the screen's centre, on a short canvas where the deck is framed lower.
constexpr float CounterFront = 368;
// How far the next-guest button steps left of the counter for a customer's name.
constexpr float NameRoom = 90;
// Below the customer's feet at the narrowest shape, above the action button.
constexpr float UnderCustomerTop = 490;
// The action button's corner offset from the bottom-right, and the room above it for a round
// button with its caption.
constexpr Vec2 ActionOffset{-60, 56};
constexpr float AboveAction = ActionOffset.y + ActionButton + 24 + 14;
// The walk buttons' left edge, and where they step right of a wrapped column.
constexpr float WalkLeft = 210;
constexpr float PastColumns(int columns) { return Margin + (columns - 1) * ColumnPitch + ColumnButton + 20 + 24; }
// The walk buttons' lowest place, and the best depth's place over them on a short canvas.
constexpr float WalkLow = 12;
constexpr float OverLowWalk = WalkLow + WalkButton + 24;
constexpr float OverWalk = 44 + WalkButton + 24;

engine::Image& Card(engine::Node& node, const std::string& key = "Image/ui/card") {
    return UiKit::Sliced(node, key, key == "Image/ui/card" ? UiKit::CardBorder : UiKit::ButtonBorder);
}

engine::Image& Icon(engine::Node& parent, const std::string& name, const std::string& key, Vec2 anchor, Vec2 size,
                    Vec2 offset = {}) {
    auto& image = UiKit::Picture(UiKit::Box(parent, name, anchor, size, offset), key);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Caption(engine::Node& parent, const std::string& text, int size, Vec2 anchor, Vec2 box, Vec2 offset) {
    auto& label =
        UiKit::Label(UiKit::Box(parent, "caption", anchor, box, offset), "Text", text, size, engine::Color::White());
    label.SetOutline(3, UiKit::Brown);
    return label;
}

// A cream pill with its icon overhanging on the left and a number: the stock counters. Money
// and bait count by themselves (MoneyItem), the bag and the meat against the bag (MoneyItemMax).
engine::ComponentRef<engine::Text> Counter(engine::Node& panel, const std::string& name, const std::string& icon,
                                           Vec2 size, Vec2 offset, GameConfig::MoneyType type) {
    engine::Node& pill = UiKit::Box(panel, name, {0, 1}, size, offset);
    Card(pill).SetRaycastTarget(false);
    Icon(pill, "icon", icon, {0, 0.5f}, {96, 96}, {-18, 0});
    engine::Node& number = UiKit::Box(pill, "number", {1, 0.5f}, {size.x - 96, size.y});
    auto& label = UiKit::Label(number, "numLabel", "0", 44);
    // Scaled from its middle when it pops.
    auto* rect = label.GetNode().GetComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, {size.x - 96, size.y});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    const bool stock = type == GameConfig::MoneyType::FishCount || type == GameConfig::MoneyType::FishMeatCount;
    if (stock) {
        auto& counter = pill.AddComponent<MoneyItemMax>();
        counter.mType = type;
        counter.numLabel = RefTo(label);
    } else {
        auto& counter = pill.AddComponent<MoneyItem>();
        counter.mType = type;
        counter.numLabel = RefTo(label);
        counter.useformat = type == GameConfig::MoneyType::Money;
        // Unlimited bait is a word.
        OnLanguageChange(label.GetNode(), [&counter] { counter.RefreshUI(); });
    }
    return RefTo(label);
}

// The bait countdown: a small dark chip hanging under the bait pill, shown while bait recovers.
void BaitCountdown(engine::Node& baitPill) {
    engine::Node& group = UiKit::Box(baitPill, "recover", {0.5f, 0}, {190, 44}, {30, -30});
    auto& chip = Card(group);
    chip.SetColor(UiKit::ChipBrown);
    chip.SetRaycastTarget(false);
    auto& label = UiKit::Label(group, "tRecover", "", 30, engine::Color::White());
    label.SetRaycastTarget(false);
    auto& recover = baitPill.AddComponent<BaitRecover>();
    recover.tRecover = RefTo(label);
    group.SetActive(false);
}

// A round button with an icon and a caption across its lower rim.
// `captionKey` names the caption in the localisation table; the authored caption is Chinese.
engine::Button& RoundButton(engine::Node& parent, const std::string& name, const std::string& back,
                            const std::string& icon, const std::string& caption, Vec2 anchor, float size, Vec2 offset,
                            const std::string& captionKey = "") {
    auto& button = UiKit::PictureButton(parent, name, back, anchor, {size, size}, offset);
    Icon(button.GetNode(), "icon", icon, {0.5f, 0.5f}, {size * 0.6f, size * 0.6f}, {0, size * 0.04f});
    if (!caption.empty()) {
        auto& text = Caption(button.GetNode(), caption, 28, {0.5f, 0}, {size + 40, 36}, {0, -14});
        if (!captionKey.empty()) Localise(text, captionKey);
    }
    return button;
}

engine::HoldButton& HoldArrow(engine::Node& parent, const std::string& name, const std::string& key, Vec2 anchor,
                              float size, Vec2 offset) {
    engine::Node& node = UiKit::Box(parent, name, anchor, {size, size}, offset);
    // Pivot in the middle, so a held arrow shrinks in place.
    auto* rect = node.GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(offset + Vec2{0.5f - anchor.x, 0.5f - anchor.y} * size);
    UiKit::Picture(node, key).SetPreserveAspect(true);
    return node.AddComponent<engine::HoldButton>();
}

void Clicked(engine::Button& button, std::function<void()> handler) {
    button.onClick.Add([handler = std::move(handler)] {
        GameCalls::Click();
        handler();
    });
}

// Handlers whose popup clicks by itself.
void Opens(engine::Button& button, std::function<void()> handler) { button.onClick.Add(std::move(handler)); }

void Held(engine::HoldButton& button, std::function<void(bool)> handler) {
    button.onHold.Add([handler = std::move(handler)](bool down) {
        if (down) GameCalls::Click();
        handler(down);
    });
}

engine::ComponentRef<engine::Text> Ref(engine::Text& label) { return RefTo(label); }

void TopLeft(engine::Node& panel, MainView& view) {
    using Type = GameConfig::MoneyType;
    view.counters.money = Counter(panel, "money", "Image/ui/icon_money", CounterSize, {Margin + 18, -24}, Type::Money);
    view.counters.bait =
        Counter(panel, "bait", "Image/ui/icon_bait", CounterSize, {Margin + 18, -24 - RowStep}, Type::Bait);
    BaitCountdown(*panel.Find("bait"));
    const float stocksX = Margin + 18 + CounterSize.x + 40;
    view.counters.fish = Counter(panel, "fish", "Image/ui/icon_bag", StockSize, {stocksX, -24}, Type::FishCount);
    view.counters.meat =
        Counter(panel, "meat", "Image/ui/icon_meat", StockSize, {stocksX, -24 - RowStep}, Type::FishMeatCount);

    // The +10 bag button: the bag with the advertisement mark, "+10" and the expansions taken.
    engine::Node& bag = UiKit::Box(panel, "btnDoubleBag", {0, 1}, {170, 180}, {stocksX + StockSize.x + 22, -18});
    Card(bag, "Image/ui/button_primary");
    Icon(bag, "icon", "Image/ui/icon_bag", {0.5f, 1}, {76, 76}, {-8, -10});
    Icon(bag, "ad", "Image/ui/icon_ad", {1, 1}, {62, 62}, {16, 16});
    auto& plus = UiKit::Label(UiKit::Box(bag, "plus", {0.5f, 0.5f}, {170, 56}, {0, -16}), "Text", "+10", 46,
                              engine::Color::White());
    plus.SetOutline(3, UiKit::Brown);
    auto& count = UiKit::Label(UiKit::Box(bag, "count", {0.5f, 0}, {170, 40}, {0, 10}), "tCapAdCount", "0/4", 30,
                               engine::Color::White());
    count.SetOutline(2, UiKit::Brown);
    view.tCapAdCount = Ref(count);
    view.btnDoubleBag = bag.Ref();
    Clicked(bag.AddComponent<engine::Button>(), [&view] { view.ClickDoubleBag(); });
}

void TopCentreAndRight(engine::Node& panel, MainView& view, HudLayout& layout) {
    engine::Node& depth = UiKit::Box(panel, "maxDepth", {0.5f, 1}, {400, 84}, {0, -24});
    Card(depth).SetRaycastTarget(false);
    auto& label = UiKit::Label(depth, "tMaxDepth", "", 42);
    view.tMaxDepth = Ref(label);

    engine::Button& settings = RoundButton(panel, "ClickSetting", "Image/ui/round_cream", "Image/ui/icon_settings", "",
                                           {1, 1}, TopButton, {-Margin, -24});
    Opens(settings, [&view] { view.ClickSetting(); });
    engine::Button& notice = RoundButton(panel, "ClickNotice", "Image/ui/round_cream", "Image/ui/icon_notice", "",
                                         {1, 1}, TopButton, {-Margin - TopButton - 20, -24});
    Opens(notice, [&view] { view.ClickNotice(); });
    // In the corner, or stepping left past a customer's name that a large interface size brings
    // up to the top row.
    for (engine::Button* button : {&settings, &notice}) {
        const float home = button == &settings ? -Margin : -Margin - TopButton - 20;
        std::vector<HudLayout::Place> places;
        for (int step = 0; step <= CornerSteps; ++step) places.push_back({{1, 1}, {home - step * CornerStep, -24}});
        places.push_back({{1, 1}, {home, -24}});
        layout.flexible.push_back({button->GetNode().Ref(), std::move(places)});
    }
    // Recording and the host's sidebar entrance exist for the mini-game hosts; hidden here.
    engine::Node& record = UiKit::Box(panel, "recodePanel", {1, 1}, {260, 100}, {-Margin, -24 - TopButton - 24});
    engine::Button& start = UiKit::PrimaryButton(record, "ClickRecord", "", {0, 0.5f}, {260, 100});
    start.GetNode().Find("Text")->SetName("tRecordLabel");
    auto* recordLabel = start.GetNode().Find("tRecordLabel")->GetComponent<engine::Text>();
    recordLabel->SetText(Localised("record", "录制分享"));
    view.tRecordLabel = Ref(*recordLabel);
    auto& recordIcon = Icon(start.GetNode(), "recordIcon", "Image/ui/icon_record", {0, 0.5f}, {64, 64}, {-20, 0});
    view.recordIcon = RefTo(recordIcon);
    Clicked(start, [&view] { view.ClickRecord(); });
    Opens(RoundButton(record, "ClickStopRecord", "Image/ui/round_secondary", "Image/ui/icon_recording", "", {0, 0.5f},
                      96, {-116, 0}),
          [&view] { view.ClickStopRecord(); });
    view.recodePanel = record.Ref();
    view.recordSprites = {ResourceManager::Single().LoadSprite("Image/ui/icon_record"),
                          ResourceManager::Single().LoadSprite("Image/ui/icon_recording")};

    engine::Node& sidebar =
        UiKit::Box(panel, "ttRukou", {1, 1}, {TopButton, TopButton}, {-Margin - 2 * (TopButton + 20), -24});
    UiKit::Picture(sidebar, "Image/ui/round_primary");
    view.ttRukou = sidebar.Ref();
}

// The column's slot `index` from `top`, wrapped after `rows`.
HudLayout::Place ColumnSlot(int index, float top, int rows) {
    const int column = index / rows, row = index % rows;
    return {{0, 1}, {Margin + column * ColumnPitch, -top - row * ColumnStep}};
}

void LeftColumn(engine::Node& panel, MainView& view, HudLayout& layout) {
    struct Entry {
        const char* name;
        const char* icon;
        const char* caption;
        const char* captionKey;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {"ClickShop", "Image/ui/icon_shop", "商店", "shop", [&view] { view.ClickShop(); }},
        {"ClickAlbum", "Image/ui/icon_album", "图鉴", "album", [&view] { view.ClickAlbum(); }},
        {"ClickInventory_0", "Image/ui/icon_fish", "鱼篓", "fishbasket", [&view] { view.ClickInventory(0); }},
        {"ClickInventory_1", "Image/ui/icon_meat", "鱼肉", "food", [&view] { view.ClickInventory(1); }},
        {"ClickBait", "Image/ui/icon_bait", "鱼饵", "bait", [&view] { view.ClickBait(); }},
    };
    int index = 0;
    for (const Entry& e : entries) {
        // Cream, so the column reads against the teal water behind it.
        const HudLayout::Place own = ColumnSlot(index, ColumnTop, ColumnRows);
        engine::Button& button = RoundButton(panel, e.name, "Image/ui/round_cream", e.icon, e.caption, own.anchor,
                                             ColumnButton, own.offset, e.captionKey);
        Opens(button, e.handler);
        // One column where the screen is tall enough, else wrapped; lower under the guide's hint
        // on the hull.
        layout.flexible.push_back({button.GetNode().Ref(),
                                   {own, ColumnSlot(index, ColumnTop, 3), ColumnSlot(index, LowColumnTop, ColumnRows),
                                    ColumnSlot(index, LowColumnTop, 3), ColumnSlot(index, UnderHullTop, 3),
                                    ColumnSlot(index, UnderLowHullTop + 60, 3), ColumnSlot(index, UnderLowHullTop, 2),
                                    ColumnSlot(index, UnderHullTop, 2), ColumnSlot(index, LowColumnTop, 2)},
                                   ColumnGroup});
        ++index;
    }
}

void BottomRight(engine::Node& panel, MainView& view) {
    engine::Button& action = UiKit::PictureButton(panel, "action", "Image/ui/round_action", {1, 0},
                                                  {ActionButton, ActionButton}, ActionOffset);
    auto& icon = Icon(action.GetNode(), "actionIcon", "Image/ui/action_fish", {0.5f, 0.5f}, {150, 150}, {0, 8});
    action.GetNode().SetLocalScale({0, 0, 1});  // no action offered until the figure reaches a spot
    // The icon breathes, so the one button that matters draws the eye.
    AddIdleLoop(icon.GetNode(), [](engine::Node& node) {
        return engine::Tweens::Scale(node, 1.08f, 0.9f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    });
    // The pad's A presses this button; its mark shows only while a pad is connected.
    engine::Node& hint = UiKit::Box(action.GetNode(), "padHint", {1, 1}, {72, 72}, {6, 6});
    UiKit::Picture(hint, "Image/ui/round_secondary").SetRaycastTarget(false);
    UiKit::Label(hint, "Text", "A", 44, engine::Color::White());
    hint.SetActive(false);
    view.action = action.GetNode().Ref();
    view.actionIcon = RefTo(icon);
    Clicked(action, [&view] { view.ClickGoFishing(); });
    for (const char* key :
         {"", "Image/ui/action_fish", "Image/ui/action_scrape", "Image/ui/action_feed", "Image/ui/action_help"})
        view.actions.push_back(*key ? ResourceManager::Single().LoadSprite(key) : nullptr);

    engine::Button& ad = RoundButton(panel, "feedWithAd", "Image/ui/round_secondary", "Image/ui/action_feed", "看广告",
                                     {1, 0}, SideButton, {ActionOffset.x - ActionButton - 34, 70}, "watchad");
    Icon(ad.GetNode(), "ad", "Image/ui/icon_ad", {1, 1}, {56, 56}, {14, 14});
    ad.GetNode().SetActive(false);
    view.feedWithAd = RefTo(ad);
    Clicked(ad, [&view] { view.ClickFeedWithAd(); });

    // Above the counter at the deck's right end, where the customers come; the deck is centred
    // on screen at every width, so the button is placed from the centre too.
    engine::Button& next =
        RoundButton(panel, "ClickNextCustomer", "Image/ui/round_primary", "Image/ui/icon_next_customer", "换客人",
                    {0.5f, 1}, SideButton, {CounterX, -36}, "nextcustomer");
    Clicked(next, [&view] { view.ClickNextCustomer(); });
}

// Placed after the widgets they must give way to: the wrapped column, the walk buttons.
void BottomRightPlaces(engine::Node& panel, HudLayout& layout) {
    // Centred; on a narrow screen, just right of the bag button; on a short wide one, over the
    // water between the wrapped column and the action button; or else over the water in the
    // middle, under the counters, at the bottom left of the action button or over it.
    layout.flexible.push_back({panel.Find("maxDepth")->Ref(),
                               {{{0.5f, 1}, {0, -24}},
                                {{0, 1}, {BagRight + 14, -18}},
                                {{0, 0}, {PastColumns(3), OverLowWalk}},
                                {{0.5f, 0}, {0, OverWalk}},
                                {{0, 1}, {Margin + 18, -UnderCountersTop}},
                                {{1, 0}, {ActionOffset.x - ActionButton - 24, 24}},
                                {{1, 0}, {ActionOffset.x, ActionOffset.y + ActionButton + 12}}}});

    const float overAction = ActionOffset.x - (ActionButton - SideButton) / 2;
    // Left of the action button, or over it where the walk buttons took that room.
    layout.flexible.push_back({panel.Find("feedWithAd")->Ref(),
                               {{{1, 0}, {ActionOffset.x - ActionButton - 34, 70}},
                                {{1, 0}, {ActionOffset.x - ActionButton - 34, 40}},
                                {{1, 0}, {overAction, AboveAction}}}});
    // Over the counter in the top row, or a little to the left where a long customer's name
    // reaches it; where the top row is full, under it, still over the counter; where the
    // customer's name stands there too (the world is framed wider at 4:3), at the right edge
    // under the customer, over the water, or just over the action button on a short screen.
    layout.flexible.push_back({panel.Find("ClickNextCustomer")->Ref(),
                               {{{0.5f, 1}, {CounterX, -36}},
                                {{0.5f, 1}, {CounterX - NameRoom, -36}},
                                {{0.5f, 1}, {CounterX, -SecondRowTop}},
                                {{1, 1}, {-Margin, -SecondRowTop}},
                                {{0, 1}, {BagRight + 34, -20}},
                                {{1, 1}, {-Margin, -UnderCustomerTop}},
                                {{0.5f, 1}, {CounterFront, -250}},
                                {{1, 0}, {ActionOffset.x - ActionButton - 34, WalkLow + 20}},
                                {{1, 0}, {overAction, AboveAction}},
                                {{1, 0}, {overAction - SideButton - 40, AboveAction}}}});
}

void Debug(engine::Node& panel, MainView& view) {
    engine::Node& editor = UiKit::Box(panel, "editorPanel", {0.5f, 0}, {970, 90}, {0, 28});
    struct Entry {
        const char* name;
        const char* caption;
        const char* captionKey;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {"ClickClearFish", "清空鱼", "debug_clearfish", [&view] { view.ClickClearFish(); }},
        {"ClickClearMeat", "清空肉", "debug_clearmeat", [&view] { view.ClickClearMeat(); }},
        {"ClickAddFish", "添加全部鱼", "debug_addfish", [&view] { view.ClickAddFish(); }},
        {"ClickAddBait", "加鱼饵", "debug_addbait", [&view] { view.ClickAddBait(); }},
    };
    float x = 0;
    for (const Entry& e : entries) {
        auto& button = UiKit::SecondaryButton(editor, e.name, e.caption, {0, 0.5f}, {225, 88}, {x, 0});
        button.GetNode().Find("Text")->GetComponent<engine::Text>()->SetFontSize(34);
        LocaliseAt(button.GetNode(), "Text", e.captionKey);
        Clicked(button, e.handler);
        x += 247;
    }
    view.editorPanel = editor.Ref();
}

engine::Node& DeckPanel(engine::Node& root, MainView& view, HudLayout& layout) {
    engine::Node& panel = UiKit::Cover(root, "mainPanel");
    TopLeft(panel, view);
    TopCentreAndRight(panel, view, layout);
    LeftColumn(panel, view, layout);
    BottomRight(panel, view);
    Debug(panel, view);
    view.mainPanel = panel.Ref();
    return panel;
}

// One cell of the fishing strip: a small caption over a large value.
engine::ComponentRef<engine::Text> StripCell(engine::Node& strip, const std::string& name, const std::string& caption,
                                             const std::string& captionKey, float x, engine::Color colour) {
    engine::Node& cell = UiKit::Box(strip, name + "Cell", {0.5f, 0.5f}, {280, 110}, {x, 0});
    auto& small =
        UiKit::Label(UiKit::Box(cell, "caption", {0.5f, 1}, {280, 36}, {0, -8}), "Text", caption, 28, SoftBrown);
    small.SetRaycastTarget(false);
    Localise(small, captionKey);
    auto& value = UiKit::Label(UiKit::Box(cell, "value", {0.5f, 0}, {280, 64}, {0, 8}), name, "", 50, colour);
    return Ref(value);
}

engine::Node& FishingPanel(engine::Node& root, MainView& view) {
    engine::Node& panel = UiKit::Cover(root, "fishPanel");
    engine::Node& strip = UiKit::Box(panel, "strip", {0.5f, 1}, {900, 124}, {0, -24});
    Card(strip).SetRaycastTarget(false);
    view.tDepth = StripCell(strip, "tDepth", "深度", "depth", -300, DepthOrange);
    view.tMaxFish = StripCell(strip, "tMaxFish", "渔获", "catch", 0, UiKit::Brown);
    view.tTimer = StripCell(strip, "tTimer", "时间", "time", 300, UiKit::Brown);
    Icon(*strip.Find("tMaxFishCell"), "icon", "Image/ui/icon_fish", {0, 0}, {60, 60}, {22, 12});

    auto& left = HoldArrow(panel, "leftArrow", "Image/ui/arrow_left", {0, 0}, SteerArrow, {70, 60});
    auto& right = HoldArrow(panel, "rightArrow", "Image/ui/arrow_right", {1, 0}, SteerArrow, {-70, 60});
    auto* leftImage = left.GetNode().GetComponent<engine::Image>();
    auto* rightImage = right.GetNode().GetComponent<engine::Image>();
    view.leftArrow = RefTo(*leftImage);
    view.rightArrow = RefTo(*rightImage);
    Held(left, [&view](bool down) { view.PressLeft(down); });
    Held(right, [&view](bool down) { view.PressRight(down); });
    auto& cue = panel.AddComponent<WallHoldCue>();
    cue.leftArrow = left.GetNode().Ref();
    cue.rightArrow = right.GetNode().Ref();
    view.fishPanel = panel.Ref();
    return panel;
}

// The first frame is drawn before the view's Start: it must already show the deck as Start
// leaves it (fishing strip, debug and recording widgets hidden); the counters start their
// count-up as they are enabled.
void FirstFrame(MainView& view) {
    if (auto* panel = view.fishPanel.Get()) panel->SetActive(false);
    if (auto* editor = view.editorPanel.Get()) editor->SetActive(DebugCommands());
    for (const engine::NodeRef& hidden : {view.recodePanel, view.ttRukou})
        if (auto* node = hidden.Get()) node->SetActive(false);
    if (auto* icon = view.recordIcon.Get()) icon->GetNode().SetActive(false);
    view.RefreshUI();
}

template <typename T>
engine::ComponentRef<T> RefOf(engine::Node& node) {
    T* component = node.GetComponent<T>();
    return RefTo(*component);
}

}  // namespace

engine::Node& BuildMainView(engine::Node& canvas) {
    engine::World::BuildScope scope;
    engine::Node& root = UiKit::ScreenRoot(canvas, "MainView");
    auto& view = root.AddComponent<MainView>();
    view.content = root.Ref();
    auto& layout = root.AddComponent<HudLayout>();
    engine::Node& deck = DeckPanel(root, view, layout);
    FishingPanel(root, view);

    auto& walkLeft = HoldArrow(deck, "PressPlayerLeft", "Image/ui/walk_left", {0, 0}, WalkButton, {WalkLeft, 44});
    auto& walkRight = HoldArrow(deck, "PressPlayerRight", "Image/ui/walk_right", {0, 0}, WalkButton,
                                {WalkLeft + WalkButton + 30, 44});
    // As a pair: lower under a column wrapped into two, or right of one wrapped into two or three,
    // closer together there; where none is clear (the debug row), at home.
    for (engine::Node* walk : {&walkLeft.GetNode(), &walkRight.GetNode()}) {
        const bool right = walk == &walkRight.GetNode();
        const float step = right ? WalkButton + 30 : 0, close = right ? WalkButton + 10 : 0;
        layout.flexible.push_back({walk->Ref(),
                                   {{{0, 0}, {WalkLeft + step, 44}},
                                    {{0, 0}, {WalkLeft + step, 20}},
                                    {{0, 0}, {PastColumns(2) + close, 44}},
                                    {{0, 0}, {PastColumns(2) + close, WalkLow}},
                                    {{0, 0}, {PastColumns(3) + close, 44}},
                                    {{0, 0}, {WalkLeft + step, 44}}},
                                   WalkGroup});
    }
    BottomRightPlaces(deck, layout);
    Held(walkLeft, [&view](bool down) { view.PressPlayerLeft(down); });
    Held(walkRight, [&view](bool down) { view.PressPlayerRight(down); });

    auto& keys = root.AddComponent<DesktopControls>();
    keys.view = RefTo(view);
    keys.steerLeft = RefOf<engine::HoldButton>(*root.Find("fishPanel/leftArrow"));
    keys.steerRight = RefOf<engine::HoldButton>(*root.Find("fishPanel/rightArrow"));
    keys.walkLeft = RefTo(walkLeft);
    keys.walkRight = RefTo(walkRight);
    keys.action = RefOf<engine::Button>(*root.Find("mainPanel/action"));
    keys.padHint = root.Find("mainPanel/action/padHint")->Ref();
    OnDisplayChange(root, [&view] { view.RefreshUI(); });  // the depth's colour follows high contrast
    // The best-depth line is composed with its caption.
    OnLanguageChange(root, [&view] { view.RefreshUI(); });
    FirstFrame(view);
    layout.Arrange();
    return root;
}

void BindCastScreens(CastScreens& screens) {
    screens.goFishing = [](bool fishing) {
        if (MainView::Instance) MainView::Instance->GoFishing(fishing);
    };
    screens.setFishCount = [](int count, int maxCount) {
        if (MainView::Instance) MainView::Instance->SetFishCount(count, maxCount);
    };
    screens.setDepth = [](int dep, int maxDepth) {
        if (MainView::Instance) MainView::Instance->SetDepth(dep, maxDepth);
    };
    screens.setTimer = [](float time) {
        if (MainView::Instance) MainView::Instance->SetTimer(time);
    };
    screens.refreshUI = [] {
        if (MainView::Instance) MainView::Instance->RefreshUI();
    };
}
