#include "fishing/ResultViewBuilder.h"

#include <string>

#include "collection/Stars.h"
#include "collection/StarsBuilder.h"
#include "economy/KeyShortcut.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"
#include "fishing/ResultItem.h"
#include "fishing/ResultView.h"
#include "localization/LocalTxt.h"
#include "ui/IdleLoop.h"
#include "ui/PopupFit.h"
#include "ui/UiKit.h"

namespace {

constexpr engine::Vec2 PanelSize{1160, 940};
// On a small canvas the panel reflows down to this before it shrinks: narrower rows, a shorter
// list that scrolls (two rows in view), a smaller empty-catch hook.
constexpr engine::Vec2 SmallestPanel{1120, 800};
constexpr engine::Vec2 ListSize{1040, 460};
constexpr float ListOffsetY = -40;
// The list's distance from the panel's sides, bottom and top.
constexpr float ListSide = (PanelSize.x - ListSize.x) / 2;
constexpr float ListBottom = (PanelSize.y - ListSize.y) / 2 + ListOffsetY;
constexpr float ListTop = (PanelSize.y - ListSize.y) / 2 - ListOffsetY;
constexpr float EmptyIcon = 180;
constexpr float RowHeight = 136;
constexpr int StarSlots = 5;  // the most stars a species carries
constexpr float StarSize = 50;
// A shade darker than the usual chip: white depth figures over the busy result panel.
constexpr engine::Color DepthChip{0.29f, 0.17f, 0.07f, 0.88f};

// One row: card, species picture, stars, count, the coin display of debris and the "NEW"
// ribbon over the picture's corner.
engine::Node& MakeRow(engine::Node& parent) {
    engine::World::BuildScope scope;
    engine::Node& row = UiKit::Box(parent, "item", {0.5f, 1}, {ListSize.x, RowHeight});  // as wide as the list
    row.SetActive(false);
    UiKit::Card(row).SetRaycastTarget(false);  // drags between rows reach the list
    auto& filler = row.AddComponent<ResultItem>();

    engine::Node& iconBox = UiKit::Box(row, "icon", {0, 0.5f}, {112, 112}, {34, 0});
    auto& icon = UiKit::Picture(iconBox, "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    filler.icon = RefTo(icon);

    auto& stars = BuildStarRow(row, {0, 0.5f}, {170, -26}, StarSize, StarSlots);
    filler.star = RefTo(stars);

    auto& name = UiKit::Label(UiKit::Box(row, "name", {0, 0.5f}, {290, 50}, {170, 28}), "tName", "", 36);
    name.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    filler.tName = RefTo(name);

    auto& count = UiKit::Label(UiKit::Box(row, "num", {0, 0.5f}, {200, 100}, {460, 0}), "tNum", "", 56);
    count.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    filler.tNum = RefTo(count);

    // The label's parent is the whole coin display, shown only for debris.
    engine::Node& coin = UiKit::Box(row, "coin", {1, 0.5f}, {260, 90}, {-36, 0});
    UiKit::Picture(UiKit::Box(coin, "icon", {0, 0.5f}, {76, 76}), "Image/ui/coin").SetPreserveAspect(true);
    auto& money = UiKit::MoneyLabel(coin, "moneyLabel", "", 52);
    money.GetNode().GetComponent<engine::RectTransform>()->Place({1, 0.5f}, {170, 90});
    money.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    filler.moneyLabel = RefTo(money);

    engine::Node& ribbon = UiKit::Box(row, "newTip", {0, 1}, {132, 50}, {-6, 8});
    UiKit::Picture(ribbon, "Image/ui/ribbon_new").SetRaycastTarget(false);
    UiKit::Label(ribbon, "Text", "NEW", 30, engine::Color::White()).SetOutline(2, UiKit::Brown);
    filler.newTip = ribbon.Ref();
    return row;
}

engine::Node& List(engine::Node& panel) {
    // A sunken well, so rows scrolled under its edges look tucked away rather than cut.
    engine::Node& well = UiKit::Box(panel, "well", {0.5f, 0.5f}, {ListSize.x + 24, ListSize.y + 24});
    well.GetComponent<engine::RectTransform>()->Stretch(-12);
    UiKit::Card(well, UiKit::WellTint);
    auto list = UiKit::ScrollList(panel, "scroll", ListSize);
    list.scroll.GetNode().GetComponent<engine::RectTransform>()->Stretch();
    engine::Node& content = list.content;
    // Room at the top for the first row's ribbon, which overhangs its card.
    auto& stack = content.AddComponent<engine::VerticalLayout>();
    stack.SetPadding({0, 0, 18, 12});
    stack.SetStretchWidth(true);
    return content;
}

}  // namespace

engine::Node& BuildResultView(engine::Node& canvas) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "ResultView", PanelSize, "本次收获");
    LocaliseAt(parts.anim, "title/Text", "result_title");
    auto& view = UiKit::AttachView<ResultView>(parts);

    // A dark chip under the depth line, so the money-yellow number reads on the cream panel.
    engine::Node& chip = UiKit::Box(parts.anim, "depth", {0.5f, 1}, {560, 88}, {0, -146});
    UiKit::Card(chip, DepthChip);
    auto& depth = UiKit::Label(chip, "tMaxDepth", "", 42, engine::Color::White());
    view.tMaxDepth = RefTo(depth);

    engine::Node& panelGet = UiKit::Box(parts.anim, "panelGet", {0.5f, 0.5f}, ListSize, {0, ListOffsetY});
    UiKit::Inset(panelGet, ListSide, ListSide, ListBottom, ListTop);
    engine::Node& rows = List(panelGet);
    view.item = MakeRow(rows).Ref();
    view.makeItem = MakeRow;
    view.panelGet = panelGet.Ref();
    view.rowHeight = RowHeight;

    // More rows below: a down arrow over the list's bottom edge, bobbing.
    engine::Node& cue = UiKit::Box(panelGet, "moreCue", {0.5f, 0}, {72, 72}, {0, -30});
    auto& arrow = UiKit::Picture(cue, "Image/ui/arrow_right");
    arrow.SetPreserveAspect(true);
    arrow.SetRaycastTarget(false);
    cue.SetLocalEulerAngles({0, 0, -90});
    AddIdleLoop(cue, [](engine::Node& node) {
        return engine::Tweens::MoveY(node, node.LocalPosition().y - 12, 0.45f, engine::Space::Local)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    });
    cue.SetActive(false);
    view.moreCue = cue.Ref();

    engine::Node& panelNo = UiKit::Box(parts.anim, "panelNo", {0.5f, 0.5f}, ListSize, {0, ListOffsetY});
    UiKit::Inset(panelNo, ListSide, ListSide, ListBottom, ListTop);
    panelNo.SetActive(false);
    // The hook hangs from the top and the message stands on the bottom; a shorter panel brings
    // them together and the hook gets smaller.
    engine::Node& hook = UiKit::Box(panelNo, "icon", {0.5f, 1}, {EmptyIcon, EmptyIcon}, {0, -20});
    UiKit::Picture(hook, "Image/hook/yugou_1").SetPreserveAspect(true);
    Localise(UiKit::Label(UiKit::Box(panelNo, "message", {0.5f, 0}, {900, 160}, {0, 40}), "Text",
                          "这一竿什么也没钓到……\n换个深度再试试吧！", 48),
             "result_empty");
    auto* fit = parts.anim.GetComponent<PopupFit>();
    fit->smallest = SmallestPanel;
    fit->reflowed = [&hook](engine::Vec2 size) {
        const float shorter = PanelSize.y - size.y;
        hook.GetComponent<engine::RectTransform>()->SetSizeDelta({EmptyIcon - shorter / 2, EmptyIcon - shorter / 2});
    };
    view.panelNo = panelNo.Ref();

    auto& ok = UiKit::PrimaryButton(parts.anim, "btnOK", "好的", {0.5f, 0}, {360, 112}, {0, 40});
    LocaliseAt(ok.GetNode(), "Text", "ok");
    UiKit::ClickSound(ok).onClick.Add([&view] { view.ClickClose(); });
    // Escape, Space and Return all press OK, so a key pays the debris as the finger does.
    AddKeyShortcut(ok.GetNode(), true, true);
    ok.GetNode().SetActive(false);
    view.btnOK = ok.GetNode().Ref();
    return parts.root;
}
