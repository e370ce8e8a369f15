#include "localization/ShownTextsState.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/render/TextEngine.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayout.h"

namespace {

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

bool Shown(const engine::Component& label, const std::string& text) {
    return !text.empty() && label.IsActiveAndEnabled();
}

// The widget's box and the room its text takes, in window pixels, measured as the label draws
// it. The font's line height is far taller than its letters (more so for the Chinese font), so
// the last line counts at the font size: that is what a player sees reach the box's edge.
void AddFit(engine::Json& entry, const engine::Text& label) {
    const auto placed = engine::WidgetLayout::Of(label.GetNode());
    if (!placed) return;
    const float pixelsPerUnit = placed->Scale().y * engine::Canvas::Scale();
    if (pixelsPerUnit <= 0) return;
    const engine::Rect box = placed->ScreenBounds();
    const engine::TextStyle style = label.Style(pixelsPerUnit, 1);
    engine::TextEngine& engine = engine::TextEngine::Get();
    const engine::Vec2 block = engine.Measure(label.GetText(), style, label.Wraps() ? box.w : 0);
    const float lineHeight = engine.Measure("A", style).y;
    entry["rect"] = {box.x, box.y, box.w, box.h};
    entry["size"] = {block.x, block.y - lineHeight + static_cast<float>(style.size + 2 * style.outline)};
    entry["px"] = style.size;
}

}  // namespace

void RegisterShownTextsState() { engine::Driver::AddStateField("texts", ShownTextsState); }

engine::Json ShownTextsState() {
    engine::Json texts = engine::Json::array();
    if (!engine::World::Exists()) return texts;
    for (engine::Node* root : engine::World::Get().AllRoots()) {
        for (const engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
            if (!Shown(*label, label->GetText())) continue;
            engine::Json entry = {{"path", PathOf(label->GetNode())}, {"text", label->GetText()}};
            AddFit(entry, *label);
            texts.push_back(std::move(entry));
        }
        for (const engine::WorldText* label : root->GetComponentsInChildren<engine::WorldText>())
            if (Shown(*label, label->Text()))
                texts.push_back({{"path", PathOf(label->GetNode())}, {"text", label->Text()}});
    }
    return texts;
}
