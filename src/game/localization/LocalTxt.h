#pragma once
// A localised label: holds a table key and fills its label with that key's text in the current
// language, again whenever the language changes. A key the table lacks leaves the authored text.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "localization/OwnText.h"

namespace engine {
class Node;
class Text;
class WorldText;
}  // namespace engine

enum class TextType : std::int32_t {
    Text = 0,           // a plain widget label (rich text turned on when filled)
    RichUiText = 1,     // a rich-text widget label, the kind the screens use
    RichSceneText = 2,  // a rich-text label in the game world
};

class LocalTxt : public engine::Component {
public:
    TextType textType = TextType::RichUiText;
    std::string key;
    /// Show the text in upper case.
    bool uper = false;
    /// The labels it fills, by kind; when null, the one on the same node is used.
    engine::Text* label = nullptr;
    engine::Text* tmpUI = nullptr;
    engine::WorldText* tmp = nullptr;
    /// The language the label was last filled for; starts at the enumeration's zero value.
    engine::SystemLanguage language{};
    /// Words of its own for when start-up has no table to read (see OwnText); none by default,
    /// and then the authored text stays.
    OwnText own{};

    void OnEnable() override;
    void OnDisable() override;
    ~LocalTxt() override;
    /// Fills the label with the text of `key` (nothing when the key is empty or has no text).
    void SetText();

private:
    void Unregister();
    int refreshId = 0;
};

/// Makes `text` a localised label of `key` (its current text stays when the key has none).
LocalTxt& Localise(engine::Text& text, std::string key);
/// Localise(text, own.key), with `own` shown when the table cannot be read.
LocalTxt& Localise(engine::Text& text, const OwnText& own);
/// The same for a label in the game world.
LocalTxt& Localise(engine::WorldText& text, std::string key);
/// Localise on the label at `path` under `root` ("Text" of a button, "title/Text" of a popup
/// panel); the path must name a label.
LocalTxt& LocaliseAt(engine::Node& root, std::string_view path, std::string key);
LocalTxt& LocaliseAt(engine::Node& root, std::string_view path, const OwnText& own);
