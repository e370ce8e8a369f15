/*
 * Assembles the walking figure and wires it to the deck. BuildDeckPlayer finds the three spots by
 * name, puts the figure on the fishing spot with a body, a feet trigger and an animated picture,
 * then connects the presses, the main screen calls and the feed bubble. The helpers fill the
 * references PlayerMove holds, and a missing spot skips only what depends on it.
 */
#include "fishing/DeckPlayer.h"

#include <memory>
#include <string>

#include "behaviours/OnMouseAction.h"
#include "behaviours/SpriteAnim.h"
#include "economy/MainView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "fishing/PlayerMove.h"
#include "localization/LocalTxt.h"
#include "scenes/SceneryLayout.h"
#include "services/ResourceManager.h"

namespace {

constexpr const char* Picture = "Image/scene/player";
// The cook stands about two units tall.
constexpr float FigureHeight = 2.0f;
// The trigger at the feet: narrow, so presses on the figure's body still reach the spot behind it.
constexpr engine::Vec2 FeetSize{0.5f, 0.3f};
// Above the counter's bell, clear of the figure's head.
constexpr float BubbleIconHeight = 3.45f;
constexpr float BubbleCaptionHeight = 2.7f;
constexpr float BubbleIconSize = 0.9f;

// One frame: the whole picture, standing on its bottom edge, nudged by `shift` (shares of the
// picture; positive y lifts it).
std::shared_ptr<engine::Sprite> Frame(const std::shared_ptr<engine::Texture>& texture, engine::Vec2 shift) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Moving the pivot shifts the picture the opposite way, hence the minus signs: a y shift of
    // 0.045 puts the pivot 0.045 of the height below the picture, which lifts it 0.09 units on a
    // two-unit figure.
    sprite->pivot = {0.5f - shift.x, -shift.y};
    // Scales a picture of any size to FigureHeight: 512 pixels over 2 units gives 256 pixels per
    // unit, and the width follows in proportion.
    sprite->pixelsPerUnit = static_cast<float>(texture->Height()) / FigureHeight;
    return sprite;
}

// Without a texture the result keeps its name and timing but has no frames, so a caller must check
// before taking the first one.
AnimSprite Animation(const std::shared_ptr<engine::Texture>& texture, std::string name, float secondsPerFrame,
                     std::initializer_list<engine::Vec2> shifts) {
    AnimSprite anim{std::move(name), secondsPerFrame, {}};
    if (texture)
        for (engine::Vec2 s : shifts) anim.sprites.push_back(Frame(texture, s));
    return anim;
}

engine::Node* Spot(engine::Node& deck, const char* name) {
    engine::Node* spot = deck.Find(name);
    if (!spot) engine::Log::Error("甲板上没有找到：{}", name);
    return spot;
}

// Height of the deck floor in the deck's frame: the bottom of the spot's box.
float FloorOf(const engine::Node& spot) {
    const auto* box = spot.GetComponent<engine::BoxCollider2D>();
    const float y = spot.LocalPosition().y;
    // The offset leads to the box's centre and half the height down to its lower edge: a spot at 1
    // with no offset and a box 2 high gives 0. Without a box the spot's own height serves as the
    // floor.
    return box ? y + box->Offset().y - box->Size().y / 2 : y;
}

void Figure(engine::Node& node, PlayerMove& player, float floorLocal) {
    auto& body = node.AddComponent<engine::Rigidbody2D>();
    // A kinematic body takes no gravity or contact forces, so the figure does not fall from its
    // place.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& feet = node.AddComponent<engine::BoxCollider2D>();
    feet.SetIsTrigger(true);
    feet.SetSize(FeetSize);
    feet.SetOffset({0, floorLocal + FeetSize.y / 2});

    engine::Node& role = node.CreateChild("role");
    role.SetLocalPosition({0, floorLocal, 0});
    auto& picture = role.AddComponent<engine::SpriteRenderer>();
    picture.SetSortingLayer(SceneryLayout::Actors);
    auto& anim = role.AddComponent<SpriteAnim>();
    anim.icon = RefTo(picture);
    const auto texture = ResourceManager::Single().LoadTexture(Picture);
    // Idle spreads a rise of at most 0.015 × 2 = 0.03 units over 4 × 0.2 = 0.8 s; walk takes 4 ×
    // 0.09 = 0.36 s, lifting on every second frame and leaning to alternate sides.
    anim.anims = {
        Animation(texture, "idle", 0.2f, {{0, 0}, {0, 0.008f}, {0, 0.015f}, {0, 0.008f}}),
        Animation(texture, "walk", 0.09f, {{0, 0}, {0.012f, 0.045f}, {0, 0}, {-0.012f, 0.045f}}),
    };
    anim.nowName = "idle";
    if (texture) picture.SetSprite(anim.anims.front().sprites.front());
    player.roleIcon = RefTo(picture);
    player.spriteAnim = RefTo(anim);
}

// The bubble is a child of the deck, not of the figure, so it stays over the counter while the
// figure walks.
void FeedBubble(engine::Node& deck, PlayerMove& player, float x, float floor) {
    engine::Node& bubble = deck.CreateChild("feedBubble");
    bubble.SetLocalPosition({x, floor, 0});
    engine::Node& iconNode = bubble.CreateChild("feedIcon");
    iconNode.SetLocalPosition({0, BubbleIconHeight, 0});
    auto& icon = iconNode.AddComponent<engine::SpriteRenderer>();
    icon.SetSize(engine::Vec2{BubbleIconSize, BubbleIconSize});
    icon.SetSortingLayer(SceneryLayout::Actors);
    icon.SetSortingOrder(2);
    engine::Node& captionNode = bubble.CreateChild("tFeed");
    captionNode.SetLocalPosition({0, BubbleCaptionHeight, 0});
    auto& caption = captionNode.AddComponent<engine::WorldText>();
    engine::TextStyle style;
    style.size = 36;
    style.outline = 3;
    style.outlineColor = engine::Color::Hex(0x4A2C12);
    caption.SetStyle(style);
    caption.SetPixelsPerUnit(80);
    caption.SetSortingLayer(SceneryLayout::Actors);
    caption.SetSortingOrder(2);
    player.feedIcon = RefTo(icon);
    player.tFeed = RefTo(caption);
    Localise(caption, "");  // the key is the one the bubble shows
}

// A press on the spot sends the figure there; the spots are numbered as ClickMoveTo counts.
void PressToWalk(engine::Node& spot, PlayerMove& player, int index) {
    auto& press = spot.AddComponent<OnMouseAction>();
    // The press keeps a reference that can read as empty, not a raw pointer, so a press after the
    // figure is gone does nothing.
    press.onDown.Add([ref = RefTo(player), index] {
        if (PlayerMove* p = ref.Get()) p->ClickMoveTo(index);
    });
}

}  // namespace

PlayerMove& BuildDeckPlayer(engine::Node& deck) {
    engine::Node* fishing = Spot(deck, "colliderFishing");
    engine::Node* scrape = Spot(deck, "colliderScrape");
    engine::Node* feed = Spot(deck, "colliderFeed");

    engine::Node& node = deck.CreateChild("PlayerMove");
    auto& player = node.AddComponent<PlayerMove>();
    // Without the fishing spot the figure starts at the deck's origin and takes that height as its
    // floor.
    const engine::Vec3 start = fishing ? fishing->LocalPosition() : engine::Vec3{};
    node.SetLocalPosition({start.x, start.y, 0});
    const float floor = fishing ? FloorOf(*fishing) : start.y;
    Figure(node, player, floor - start.y);

    // The order fixes the numbers: fishing 1, scrape 2, feed 3. A missing spot keeps its place in
    // the array, so the others keep their numbers.
    engine::Node* spots[] = {fishing, scrape, feed};
    for (int i = 0; i < 3; ++i)
        if (spots[i]) PressToWalk(*spots[i], player, i + 1);
    // Looked up at each call: the main screen is built after the deck.
    player.mainScreen.refreshActionUI = [](int index) {
        if (MainView::Instance) MainView::Instance->RefreshActionUI(index);
    };
    player.mainScreen.clickGoFishing = [] {
        if (MainView::Instance) MainView::Instance->ClickGoFishing();
    };
    if (fishing) player.colliderFishing = fishing->Ref();
    if (scrape) player.colliderScrape = scrape->Ref();
    if (feed) {
        player.colliderFeed = feed->Ref();
        FeedBubble(deck, player, feed->LocalPosition().x, FloorOf(*feed));
    }
    return player;
}
