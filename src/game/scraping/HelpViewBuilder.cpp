/*
 * Builds the widget tree of the barnacle screen and ties it to a HelpView on its root. The button
 * and press handlers capture that view by reference and call its methods, while the widgets the
 * view changes later are stored in its fields. The finish button and the close button both lead to
 * ClickClose, so either one pays the cleaned share.
 */
#include "scraping/HelpViewBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "localization/LocalTxt.h"
#include "scraping/HelpView.h"
#include "scraping/KnifeKeys.h"
#include "scraping/ScrapeTemplates.h"
#include "ui/ScreenFit.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

constexpr Vec2 InfoSize{380, 470};
constexpr Vec2 SliderSize{64, 560};
constexpr float Margin = UiKit::ScreenMargin;
constexpr engine::Color Foam = engine::Color::Hex(0xE3F6F4);
constexpr const char* Hint = "按住并划过客人身上的藤壶，把它们刮下来。\n划得太快会弄伤客人，那块藤壶就不算钱了！";

void Info(engine::Node& content, HelpView& view) {
    // The offset adds the slider's width to two margins, which keeps the panel clear of the slider
    // standing one margin from the edge.
    engine::Node& panel = UiKit::Box(content, "info", {1, 0.5f}, InfoSize, {-(Margin * 2 + SliderSize.x), 40});
    UiKit::Card(panel, Foam);
    auto& name =
        UiKit::Label(UiKit::Box(panel, "name", {0.5f, 1}, {InfoSize.x - 40, 100}, {0, -30}), "textName", "", 52);
    view.textName = RefTo(name);
    engine::Node& chip = UiKit::Box(panel, "share", {0.5f, 0.5f}, {InfoSize.x - 40, 110}, {0, 20});
    // Placeholder text; RefreshUI overwrites it once Init has found a customer.
    view.textBarnacle = RefTo(UiKit::ChipLabel(chip, "textBarnacle", "藤壶清理进度:0%", 40));
    auto& done = UiKit::PrimaryButton(panel, "ClickClose_done", "完成", {0.5f, 0}, {InfoSize.x - 60, 120}, {0, 36});
    LocaliseAt(done.GetNode(), "Text", "done");
    UiKit::ClickSound(done).onClick.Add([&view] { view.ClickClose(); });
}

}  // namespace

engine::Node& BuildHelpView(engine::Node& canvas, engine::Node& scrapeParent) {
    engine::World::BuildScope scope;
    engine::Node& root = UiKit::ScreenRoot(canvas, "HelpView");
    auto& view = root.AddComponent<HelpView>();
    view.scrapeWordPrefab = ScrapeKeys::Word;
    view.scrapeParent = scrapeParent.Ref();

    engine::Node& content = UiKit::Cover(root, "content");
    // Only the content is switched off here; HelpView and KnifeKeys sit on the root, outside what
    // is hidden.
    content.SetActive(false);
    FitScreen(content, UiKit::FullScreenDesign);
    view.content = content.Ref();
    // Made before the other widgets so that it lies behind them and does not take the presses
    // meant for the buttons and the slider.
    engine::Node& area = UiKit::PressArea(
        content, "helpArea", [&view] { view.PointDown(); }, [&view] { view.PointUp(); });
    Info(content, view);
    // HelpView::Start subscribes to this slider, so the reference has to be in place before that
    // runs; otherwise zooming would do nothing.
    view.slider = RefTo(UiKit::ZoomSlider(content, "slider", SliderSize, {-Margin, 40}, engine::Color::Hex(0xBFE3E0)));
    engine::Node& tip = UiKit::HintChip(content, "TipObj", Hint, {0.5f, 0}, {1000, 130}, {0, Margin});
    LocaliseAt(tip, "Text", "barnaclehint");
    view.TipObj = tip.Ref();
    auto& close = UiKit::ScreenCloseButton(content, "ClickClose");
    UiKit::ClickSound(close).onClick.Add([&view] { view.ClickClose(); });
    // The keys call this area's own press handlers and so reach PointDown and PointUp. The area
    // must already exist with its OnUIEvent.
    AddKnifeKeys(root, content, view, area);
    view.btnClose = RefTo(close);
    return root;
}
