/*
 * Builds a demo scene of three framed columns: working controls, a button per sound file and a
 * grid of picture files. BuildGalleryScene makes the canvas and background, then hands the root to
 * the three builders, which assemble their nodes from small helpers that return the node or widget
 * just made. The controls are wired by callbacks that capture other widgets by reference, so a
 * captured widget must outlive the callback that uses it. The picture and sound lists are read
 * from disk once, while the scene is built.
 */
#include "engine/ui/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs a function every frame: the gallery's live labels and animations.
class Ticker : public Component {
public:
    explicit Ticker(std::function<void()> tick) : tick(std::move(tick)) {}
    void Update() override { tick(); }

private:
    std::function<void()> tick;
};

// Resource keys of the files below `folder` of the assets root with one of `extensions`, sorted.
std::vector<std::string> KeysUnder(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<std::string> keys;
    std::error_code ec;
    const fs::path root = Resources::Root();
    // A missing folder sets `ec` in the constructor and the loop never runs, giving an empty list.
    // An error while stepping ends the walk and keeps the keys found so far.
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // The extension includes its dot and is compared case-sensitively, so ".PNG" does not
        // match ".png".
        const std::string ext = it->path().extension().string();
        if (std::none_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; })) continue;
        // "Image/a/b.png" below the root becomes "Image/a/b"; generic_string gives forward slashes
        // on every platform, which BuildPictures relies on when it splits the key.
        fs::path key = fs::relative(it->path(), root);
        key.replace_extension();
        keys.push_back(key.generic_string());
    }
    // Directory order is unspecified, so sorting keeps the order the same from run to run.
    std::sort(keys.begin(), keys.end());
    return keys;
}

Node& Box(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    Node& n = parent.CreateChild(name);
    n.AddComponent<RectTransform>().Place(anchor, size, offset);
    return n;
}

Text& Label(Node& parent, const std::string& name, const std::string& text, int size, Color colour) {
    Node& n = parent.CreateChild(name);
    n.AddComponent<RectTransform>().Stretch();
    auto& t = n.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(colour);
    return t;
}

Image& Picture(Node& node, const std::string& key, ImageType type = ImageType::Simple) {
    auto& img = node.AddComponent<Image>();
    img.SetSprite(Resources::Load<Sprite>(key));
    img.SetType(type);
    return img;
}

Node& Panel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset, const GallerySkin& skin) {
    Node& n = Box(parent, name, anchor, size, offset);
    Picture(n, skin.panel, ImageType::Sliced).SetBorder(skin.panelBorder);
    return n;
}

// `look`: the skin's primary or secondary button picture.
Button& TextButton(Node& parent, const std::string& name, const std::string& caption, Vec2 size,
                   const std::string& look, const GallerySkin& skin) {
    Node& n = parent.CreateChild(name);
    // Only the size is set: in a list the layout positions the button, and callers whose row has
    // no layout call Place afterwards.
    n.AddComponent<RectTransform>().SetSizeDelta(size);
    Picture(n, look, ImageType::Sliced).SetBorder(skin.panelBorder);
    Label(n, "Text", caption, 34, Color::White()).SetOutline(2, skin.ink);
    return n.AddComponent<Button>();
}

// A vertical list in a masked viewport; returns the content node.
Node& ScrollList(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset) {
    Node& view = Box(parent, name, anchor, size, offset);
    view.AddComponent<Image>().SetColor({0, 0, 0, 0.08f});  // takes the pointer between rows
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    Node& content = view.CreateChild("content");
    auto& rt = content.AddComponent<RectTransform>();
    // Spans the view's top edge with its pivot there, so added height grows downwards. The height
    // starts at 0 and is left to the layout the caller adds to the content.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    scroll.SetContent(&content);
    return content;
}

void BuildControls(Node& canvas, const GallerySamples& samples) {
    const GallerySkin& skin = samples.skin;
    Node& panel = Panel(canvas, "controls", {0, 0.5f}, {700, 1040}, {20, 0}, skin);
    Node& column = Box(panel, "column", {0.5f, 1}, {620, 1000}, {0, -24});
    auto& layout = column.AddComponent<VerticalLayout>();
    layout.SetSpacing(14);
    // The column keeps its 1000 units. Its nine rows add up to 868 and the eight gaps to 112, so
    // 980 are used before any padding; a new row needs more room.
    layout.SetFitHeight(false);

    Label(Box(column, "title", {0.5f, 0.5f}, {620, 60}), "Text", "控件 Widgets", 44, skin.ink);

    // Button with a click counter.
    Node& row1 = Box(column, "buttons", {0.5f, 0.5f}, {620, 90});
    Button& click = TextButton(row1, "btnClick", "点击 Click", {300, 90}, skin.primaryButton, skin);
    click.GetNode().GetComponent<RectTransform>()->Place({0, 0.5f}, {300, 90});
    Text& clicks = Label(Box(row1, "clicks", {1, 0.5f}, {300, 90}), "Text", "0", 36, skin.ink);
    // Shared so that copies of the callback count together; a plain captured int would be separate
    // in each copy.
    auto count = std::make_shared<int>(0);
    // Capturing the reference `clicks` by reference binds to the widget itself, so the callback
    // stays valid after this function returns, for as long as the label lives.
    click.onClick.Add([count, &clicks] { clicks.SetText(fmt::format("点击 {} 次", ++*count)); });

    // Hold button that reports its state.
    Node& row2 = Box(column, "hold", {0.5f, 0.5f}, {620, 90});
    Node& holdNode = Box(row2, "PressLeft", {0, 0.5f}, {90, 90});
    Picture(holdNode, skin.holdArrow);
    auto& hold = holdNode.AddComponent<HoldButton>();
    Text& holdLabel = Label(Box(row2, "state", {1, 0.5f}, {500, 90}), "Text", "按住箭头 Hold", 32, skin.ink);
    hold.onHold.Add([&holdLabel](bool down) { holdLabel.SetText(down ? "按住中 Holding" : "松开 Released"); });

    // Slider driving three fill bars.
    Node& sliderNode = Box(column, "slider", {0.5f, 0.5f}, {560, 48});
    Picture(sliderNode, skin.sliderTrack);
    auto& slider = sliderNode.AddComponent<Slider>();
    Node& knob = Box(sliderNode, "handle", {0, 0.5f}, {64, 64});
    knob.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    Picture(knob, skin.sliderKnob);
    slider.SetHandleRect(&knob);
    slider.SetValue(0.6f);

    Node& bars = Box(column, "fills", {0.5f, 0.5f}, {620, 150});
    Node& hbar = Box(bars, "horizontal", {0, 0.5f}, {300, 40}, {0, 30});
    Picture(hbar, skin.barFrame, ImageType::Sliced).SetBorder(skin.barBorder);
    Node& hfillNode = Box(hbar, "fill", {0.5f, 0.5f}, {0, 0});
    hfillNode.GetComponent<RectTransform>()->Stretch(6);
    Image& hfill = Picture(hfillNode, skin.horizontalFill, ImageType::Filled);
    Node& vbarNode = Box(bars, "vertical", {0.5f, 0.5f}, {50, 140}, {60, 0});
    Image& vfill = Picture(vbarNode, skin.verticalFill, ImageType::Filled);
    vfill.SetFillMethod(FillMethod::Vertical);
    Node& radialNode = Box(bars, "radial", {1, 0.5f}, {140, 140});
    Image& radial = Picture(radialNode, skin.radialFill, ImageType::Filled);
    radial.SetFillMethod(FillMethod::Radial360);
    // Origin 2 is the top and filling is clockwise by default: at 0.6 the picture is swept 216
    // degrees from twelve o'clock.
    radial.SetFillOrigin(2);
    auto showValue = [&hfill, &vfill, &radial](float v) {
        hfill.SetFillAmount(v);
        vfill.SetFillAmount(v);
        radial.SetFillAmount(v);
    };
    // The value was set before the callback was added, so the starting 0.6 is pushed to the bars
    // by hand.
    showValue(slider.Value());
    slider.onValueChanged.Add(showValue);

    // Opacity group faded in and out by a button.
    Node& fadeRow = Box(column, "fade", {0.5f, 0.5f}, {620, 110});
    Button& fadeButton = TextButton(fadeRow, "btnFade", "淡入淡出 Fade", {300, 90}, skin.secondaryButton, skin);
    fadeButton.GetNode().GetComponent<RectTransform>()->Place({0, 0.5f}, {300, 90});
    Node& faded = Panel(fadeRow, "group", {1, 0.5f}, {280, 110}, {}, skin);
    auto& group = faded.AddComponent<CanvasGroup>();
    Label(faded, "Text", "透明组 Group", 30, skin.ink);
    // Picks the target from the alpha at the moment of the click: from 1 it goes to 0.1, from 0.1
    // back to 1, and a click in mid-fade turns on which side of 0.5 it has reached.
    fadeButton.onClick.Add(
        [&group] { UiTweens::Fade(group, group.Alpha() > 0.5f ? 0.1f : 1.0f, 0.4f).SetUpdate(true); });

    Label(Box(column, "rich", {0.5f, 0.5f}, {620, 90}), "Text", samples.richText, 34, skin.ink);

    // The same picture in colour and grey.
    Node& pair = Box(column, "materials", {0.5f, 0.5f}, {620, 150});
    Node& colourNode = Box(pair, "colour", {0.25f, 0.5f}, {140, 140});
    Picture(colourNode, samples.picture).SetPreserveAspect(true);
    Node& greyNode = Box(pair, "grey", {0.75f, 0.5f}, {140, 140});
    Image& grey = Picture(greyNode, samples.picture);
    grey.SetPreserveAspect(true);
    // A material of its own, so setting the grey property leaves the coloured twin alone.
    auto greyMaterial = std::make_shared<Material>("Grayscale");
    greyMaterial->SetFloat(Material::GrayscaleProperty, 1);
    grey.SetMaterial(greyMaterial);

    // A raw image whose UV rectangle scrolls.
    Node& scrollNode = Box(column, "rawImage", {0.5f, 0.5f}, {620, 80});
    auto& scrolling = scrollNode.AddComponent<RawImage>();
    scrolling.SetTexture(Resources::Load<Texture>(samples.scrollingTexture));
    scrolling.SetUvRect(samples.scrollingUv);
    scrollNode.AddComponent<Ticker>([&scrolling] {
        Rect uv = scrolling.UvRect();
        // Moves a tenth of the texture per second, one pass in ten seconds. The wrap keeps x
        // small, so float steps stay precise: 0.95 plus 0.1 becomes 0.05.
        uv.x = std::fmod(uv.x + 0.1f * Time::UnscaledDeltaTime(), 1.0f);
        scrolling.SetUvRect(uv);
    });
}

void BuildPictures(Node& canvas, const GallerySkin& skin) {
    Node& panel = Panel(canvas, "pictures", {1, 0.5f}, {760, 1040}, {-20, 0}, skin);
    const auto keys = KeysUnder("Image", {".png"});
    Label(Box(panel, "title", {0.5f, 1}, {700, 60}, {0, -20}), "Text", fmt::format("图片 Pictures ({})", keys.size()),
          40, skin.ink);
    Node& content = ScrollList(panel, "scroll", {0.5f, 0}, {700, 920}, {0, 24});
    auto& grid = content.AddComponent<GridLayout>();
    grid.SetCellSize({128, 128});
    grid.SetSpacing({10, 10});
    grid.SetPadding({8, 8, 8, 8});
    for (const std::string& key : keys) {
        // Node names cannot hold "/": "Image/a/b" becomes "a_b".
        std::string name = key.substr(key.find('/') + 1);
        // The cut above drops the leading "Image/"; without a slash, npos + 1 wraps to 0 and the
        // whole key stays.
        std::replace(name.begin(), name.end(), '/', '_');
        Node& cell = content.CreateChild(name);
        cell.AddComponent<RectTransform>();
        // A 256 by 128 picture is drawn 128 by 64 in its square cell rather than stretched.
        Picture(cell, key).SetPreserveAspect(true);
    }
}

void BuildSounds(Node& canvas, const GallerySkin& skin) {
    Node& panel = Panel(canvas, "sounds", {0.5f, 0.5f}, {400, 1040}, {-10, 0}, skin);
    Label(Box(panel, "title", {0.5f, 1}, {360, 60}, {0, -20}), "Text", "声音 Sounds", 40, skin.ink);
    Node& content = ScrollList(panel, "scroll", {0.5f, 0}, {360, 920}, {0, 24});
    content.AddComponent<VerticalLayout>().SetPadding({10, 10, 10, 10});
    for (const std::string& key : KeysUnder("Audio", {".wav", ".ogg"})) {
        // "Audio/a/b" shows as "b", so sounds in different folders may share a caption; the full
        // key tells them apart when played.
        const std::string name = fs::path(key).filename().string();
        Button& b = TextButton(content, name, name, {0, 80}, skin.secondaryButton, skin);
        // `key` is captured by value because the loop variable is gone by the time of a click; the
        // clip is requested then, not while the scene is built.
        b.onClick.Add([key] { Audio::PlayOneShot(Resources::Load<AudioClip>(key)); });
    }
}

}  // namespace

// `samples` is read during the call; none of the callbacks captures it or its skin.
void BuildGalleryScene(Scene& scene, const GallerySamples& samples) {
    Node& root = scene.CreateRoot("Gallery");
    root.AddComponent<Canvas>();
    Node& background = root.CreateChild("background");
    background.AddComponent<RectTransform>().Stretch();
    background.AddComponent<Image>().SetColor(samples.skin.background);
    BuildControls(root, samples);
    BuildSounds(root, samples.skin);
    BuildPictures(root, samples.skin);
}

}  // namespace engine
