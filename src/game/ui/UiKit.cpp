#include "ui/UiKit.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "services/GameCalls.h"
#include "services/ResourceManager.h"

namespace {

// Nine-slice borders of the generated pictures, sprite pixels (left, bottom, right, top).
constexpr engine::SliceBorder PanelBorder{64, 64, 64, 64};
constexpr engine::SliceBorder ButtonBorder{48, 44, 48, 44};
constexpr float TitleHeight = 110;

engine::Button& CaptionButton(engine::Node& parent, const std::string& name, const std::string& caption,
                              const std::string& key, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& node = UiKit::Box(parent, name, anchor, size, offset);
    auto& image = UiKit::Picture(node, key);
    image.SetType(engine::ImageType::Sliced);
    image.SetBorder(ButtonBorder);
    UiKit::Label(node, "Text", caption, 40, engine::Color::White()).SetOutline(2, UiKit::Brown);
    return node.AddComponent<engine::Button>();
}

}  // namespace

engine::Node& UiKit::Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                         engine::Vec2 offset) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Place(anchor, size, offset);
    return node;
}

engine::Image& UiKit::Picture(engine::Node& node, const std::string& key) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(ResourceManager::Single().LoadSprite(key));
    return image;
}

engine::Text& UiKit::Label(engine::Node& parent, const std::string& name, const std::string& text, int fontSize,
                           engine::Color colour) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    return label;
}

UiKit::PopupParts UiKit::Popup(engine::Node& canvasRoot, const std::string& viewName, engine::Vec2 panelSize,
                               const std::string& title) {
    engine::Node& root = canvasRoot.CreateChild(viewName);
    root.AddComponent<engine::RectTransform>().Stretch();
    engine::Node& content = root.CreateChild("content");
    content.AddComponent<engine::RectTransform>().Stretch();
    content.SetActive(false);

    // The veil takes every press that misses the panel, so the world below stays still.
    engine::Node& veil = content.CreateChild("veil");
    veil.AddComponent<engine::RectTransform>().Stretch();
    Picture(veil, "Image/ui/veil");

    engine::Node& anim = Box(content, "anim", {0.5f, 0.5f}, panelSize);
    auto& panel = Picture(anim, "Image/ui/panel");
    panel.SetType(engine::ImageType::Sliced);
    panel.SetBorder(PanelBorder);
    engine::Node& titleBox = Box(anim, "title", {0.5f, 1}, {panelSize.x - 240, TitleHeight}, {0, -30});
    Label(titleBox, "Text", title, 56);
    return {root, content, anim};
}

engine::Button& UiKit::PrimaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    return CaptionButton(parent, name, caption, "Image/ui/button_primary", anchor, size, offset);
}

engine::Button& UiKit::SecondaryButton(engine::Node& parent, const std::string& name, const std::string& caption,
                                       engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    return CaptionButton(parent, name, caption, "Image/ui/button_secondary", anchor, size, offset);
}

engine::Button& UiKit::PictureButton(engine::Node& parent, const std::string& name, const std::string& key,
                                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node& node = Box(parent, name, anchor, size, offset);
    Picture(node, key).SetPreserveAspect(true);
    return node.AddComponent<engine::Button>();
}

engine::Button& UiKit::CloseButton(engine::Node& panel, const std::string& name) {
    // Overhangs the rim a little, as on a phone where the corner is easier to hit.
    return PictureButton(panel, name, "Image/ui/close", {1, 1}, {96, 96}, {28, 28});
}

engine::Button& UiKit::ClickSound(engine::Button& button) {
    button.onClick.Add([] { GameCalls::Click(); });
    return button;
}
