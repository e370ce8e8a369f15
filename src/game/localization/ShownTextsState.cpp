#include "localization/ShownTextsState.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"

namespace {

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

void Add(engine::Json& texts, const engine::Component& label, const std::string& text) {
    if (text.empty() || !label.IsActiveAndEnabled()) return;
    texts.push_back({{"path", PathOf(label.GetNode())}, {"text", text}});
}

}  // namespace

void RegisterShownTextsState() { engine::Driver::AddStateField("texts", ShownTextsState); }

engine::Json ShownTextsState() {
    engine::Json texts = engine::Json::array();
    if (!engine::World::Exists()) return texts;
    for (engine::Node* root : engine::World::Get().AllRoots()) {
        for (const engine::Text* label : root->GetComponentsInChildren<engine::Text>())
            Add(texts, *label, label->GetText());
        for (const engine::WorldText* label : root->GetComponentsInChildren<engine::WorldText>())
            Add(texts, *label, label->Text());
    }
    return texts;
}
