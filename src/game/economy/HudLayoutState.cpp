/*
 * Answers the driver's "hud" state query with a JSON snapshot of the interface. Registration only
 * stores a callback, so a query measures the live nodes at that moment and nothing is cached here.
 * Widget boxes come from HudLayout::Footprint and label boxes from HudLayout::WorldFootprint, both
 * in window pixels, so they can be compared with each other and with "screen". A popup or
 * full-screen view on top goes through the same widget pass as the main panels.
 */
#include "economy/HudLayoutState.h"

#include <string>

#include "economy/HudLayout.h"
#include "economy/MainView.h"
#include "engine/core/Node.h"
#include "engine/driver/Driver.h"
#include "engine/render/Renderable.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/ViewBase.h"

namespace {

// Walks up to the root, putting each parent's name in front: "bait" under "mainPanel" under
// "MainView" ends in "MainView/mainPanel/bait".
std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

// A backdrop or a press area over the whole screen is no widget: the widgets stand on it.
bool Backdrop(const engine::Rect& r) {
    const engine::Vec2 screen = engine::Canvas::Size() * engine::Canvas::Scale();
    // A pixel of slack at each edge absorbs rounding: on a 1920-wide screen a box from 0.6 to
    // 1919.4 still spans the width.
    constexpr float Pixel = 1;
    return r.x <= Pixel && r.y <= Pixel && r.x + r.w >= screen.x - Pixel && r.y + r.h >= screen.y - Pixel;
}

void AddWidgets(engine::Json& out, const engine::NodeRef& panelRef) {
    engine::Node* panel = panelRef.Get();
    // Both main panels are passed in on a query; the inactive one adds nothing here.
    if (!panel || !panel->ActiveInHierarchy()) return;
    for (engine::Node* child : panel->Children()) {
        const engine::Rect r = HudLayout::Footprint(*child);
        // A button shrunk to scale 0 has an empty footprint and is left out.
        if (r.w <= 0 || r.h <= 0 || Backdrop(r)) continue;
        engine::Json entry;
        entry["path"] = PathOf(*child);
        entry["rect"] = engine::Json::array({r.x, r.y, r.w, r.h});
        entry["button"] = child->GetComponent<engine::Selectable>() != nullptr;
        out.push_back(std::move(entry));
    }
}

// Every world label with a text that reaches onto the screen, as the player sees it.
engine::Json WorldLabels(engine::Vec2 screen) {
    engine::Json out = engine::Json::array();
    for (engine::Renderable* r : engine::Renderable::Enabled()) {
        auto* text = dynamic_cast<engine::WorldText*>(r);
        if (!text || text->Text().empty()) continue;
        const engine::Rect box = HudLayout::WorldFootprint(text->GetNode());
        // A label partly off screen is kept with its whole box, not clipped to the edge.
        if (box.w <= 0 || box.x > screen.x || box.y > screen.y || box.x + box.w < 0 || box.y + box.h < 0) continue;
        engine::Json entry;
        entry["path"] = PathOf(text->GetNode());
        entry["text"] = text->Text();
        entry["rect"] = engine::Json::array({box.x, box.y, box.w, box.h});
        out.push_back(std::move(entry));
    }
    return out;
}

// The shown popup drawn last, whose panel is held to the same rules as the HUD's; without one,
// the full-screen view drawn last (the scraping screens), whose content is.
ViewBase* TopPopup(const MainView* main) {
    ViewBase* top = nullptr;
    ViewBase* screen = nullptr;
    for (engine::Canvas* canvas : engine::Canvas::ActiveRoots())
        for (ViewBase* view : canvas->GetNode().GetComponentsInChildren<ViewBase>()) {
            // The main view is skipped because its panels are reported as "widgets" already. The
            // loops run on without a break, so a later match replaces an earlier one.
            if (view == main || !view->Shown()) continue;
            if (view->anim)
                top = view;
            else if (view->content)
                screen = view;
        }
    // A popup wins over a full-screen view even when the view comes later in the walk.
    return top ? top : screen;
}

}  // namespace

void RegisterHudLayoutState() {
    engine::Driver::AddStateField("hud", []() -> engine::Json {
        engine::Json state = engine::Json::object();
        const MainView* view = MainView::Instance;
        // Without a main view the answer is an empty object, with none of the keys.
        if (!view) return state;
        const engine::Vec2 size = engine::Canvas::Size() * engine::Canvas::Scale();
        state["screen"] = engine::Json::array({size.x, size.y});
        engine::Json widgets = engine::Json::array();
        AddWidgets(widgets, view->mainPanel);
        AddWidgets(widgets, view->fishPanel);
        state["widgets"] = std::move(widgets);
        state["labels"] = WorldLabels(size);
        state["uiScale"] = engine::Canvas::EffectiveUiScale();
        if (ViewBase* popup = TopPopup(view)) {
            engine::Json panel = engine::Json::array();
            AddWidgets(panel, popup->anim ? popup->anim : popup->content);
            state["popup"] = {{"view", popup->GetNode().Name()}, {"widgets", std::move(panel)}};
        }
        return state;
    });
}
