#include "localization/LocalTxt.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "localization/LocalInit.h"

namespace {

// The table's texts are Chinese or English: upper case matters only for ASCII letters.
std::string Upper(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void LocalTxt::OnEnable() {
    LocalInit* local = LocalInit::Instance;
    if (!local) return;
    Unregister();
    refreshId = local->actionRefresh.Add([this] { SetText(); });
    // Before start-up has read the table the authored text stays; Init refreshes the label. A
    // label with words of its own takes them once start-up has picked the language without one.
    const bool fillable = !local->maps.empty() || (own.key && !local->LanguageName.empty());
    if (language != local->language && fillable) SetText();
}

void LocalTxt::OnDisable() { Unregister(); }

LocalTxt::~LocalTxt() { Unregister(); }

void LocalTxt::Unregister() {
    if (refreshId && LocalInit::Instance) LocalInit::Instance->actionRefresh.Remove(refreshId);
    refreshId = 0;
}

void LocalTxt::SetText() {
    if (key.empty() || !LocalInit::Instance) return;
    const LocalInit& local = *LocalInit::Instance;
    // Without a table every lookup would only warn.
    if (local.maps.empty() && !own.key) return;
    language = local.language;
    std::string text = local.maps.empty() ? Localised(own) : local.Get(key);
    if (text.empty()) return;
    if (uper) text = Upper(std::move(text));
    switch (textType) {
        case TextType::Text:
            if (engine::Text* target = label ? label : GetComponent<engine::Text>()) {
                target->SetRichText(true);
                target->SetText(text);
            }
            break;
        case TextType::RichUiText:
            if (engine::Text* target = tmpUI ? tmpUI : GetComponent<engine::Text>()) target->SetText(text);
            break;
        case TextType::RichSceneText:
            if (engine::WorldText* target = tmp ? tmp : GetComponent<engine::WorldText>()) target->SetText(text);
            break;
    }
}

LocalTxt& Localise(engine::Text& text, std::string key) {
    engine::World::BuildScope scope;  // OnEnable waits until the key is set
    auto& local = text.GetNode().AddComponent<LocalTxt>();
    local.key = std::move(key);
    local.tmpUI = &text;
    return local;
}

LocalTxt& Localise(engine::Text& text, const OwnText& own) {
    engine::World::BuildScope scope;  // OnEnable waits until `own` is set too
    LocalTxt& local = Localise(text, own.key);
    local.own = own;
    return local;
}

LocalTxt& Localise(engine::WorldText& text, std::string key) {
    engine::World::BuildScope scope;
    auto& local = text.GetNode().AddComponent<LocalTxt>();
    local.textType = TextType::RichSceneText;
    local.key = std::move(key);
    local.tmp = &text;
    return local;
}

namespace {

engine::Text& LabelAt(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) throw std::logic_error(fmt::format("{}/{}: 没有文本标签", root.Name(), path));
    return *text;
}

}  // namespace

LocalTxt& LocaliseAt(engine::Node& root, std::string_view path, std::string key) {
    return Localise(LabelAt(root, path), std::move(key));
}

LocalTxt& LocaliseAt(engine::Node& root, std::string_view path, const OwnText& own) {
    return Localise(LabelAt(root, path), own);
}
