/*
 * Assembles the deck from sprites, lines and trigger boxes under one "Deck" node. BuildDeckScenery
 * lays the hull first, then the rod, table and counter, and last the three spots where the figure
 * is detected. Positions come from the SceneryLayout constants, and props and triggers share them,
 * so moving a spot's constant moves its trigger and the things beside it together. The order
 * values stack the pictures within the deck layer, from the hull at 0 up to the reel and float at
 * 4.
 */
#include "scenes/DeckScenery.h"

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SceneryParts.h"

namespace {

using SceneryParts::AddSprite;
using SceneryParts::Placement;
namespace L = SceneryLayout;

// Size of the trigger that the figure touches at each spot.
constexpr engine::Vec2 SpotSize{1.6f, 2.6f};
// Where the rod rests on the deck rail, below and right of its tip.
constexpr engine::Vec2 RodButt{-8.1f, 1.6f};
constexpr engine::Color LineColour{0.22f, 0.18f, 0.14f, 0.85f};

// Adds an invisible touch area centred on x. The boxes are 1.6 wide, so two spots closer than that
// would overlap and the figure could touch both at once.
void Spot(engine::Node& deck, const char* name, float x) {
    engine::Node& spot = deck.CreateChild(name);
    // Raised by half the box height, 1.3, so that the box stands on the deck floor instead of
    // being sunk halfway into it.
    spot.SetLocalPosition({x, L::DeckFloorY + SpotSize.y / 2, 0});
    auto& box = spot.AddComponent<engine::BoxCollider2D>();
    // A trigger reports contact without blocking, so the figure can walk through the spot.
    box.SetIsTrigger(true);
    box.SetSize(SpotSize);
}

void Rod(engine::Node& deck) {
    engine::Node& rod = deck.CreateChild("Rod");
    auto& pole = rod.AddComponent<engine::LineRenderer>();
    pole.SetPosition(0, {RodButt.x, RodButt.y, 0});
    pole.SetPosition(1, {L::RodTip.x, L::RodTip.y, 0});
    // Tapers from 0.16 at the butt, point 0, to 0.06 at the tip, point 1; swapping the points
    // would turn the taper round.
    pole.SetWidth(0.16f, 0.06f);
    pole.SetColors(engine::Color::Hex(0x6B3E1F), engine::Color::Hex(0x9C6B3C));
    pole.SetSortingLayer(L::Deck);
    pole.SetSortingOrder(3);
    // The reel, a quarter of the way up the pole.
    const engine::Vec2 reel = RodButt + (L::RodTip - RodButt) * 0.14f;
    AddSprite(rod, "Reel", "Image/ui/slider_knob",
              Placement{.position = reel,
                        .size = {0.5f, 0.5f},
                        .layer = L::Deck,
                        .order = 4,
                        .colour = engine::Color::Hex(0x9AA5AE)});
    // An empty node that only marks the tip. It repeats the pole's end point, as the line's first
    // point does, so all three must keep using RodTip to stay joined.
    rod.CreateChild("rodTip").SetLocalPosition({L::RodTip.x, L::RodTip.y, 0});
    // The line hangs from the tip to the water, where a float marks 0 m; the hook goes down
    // from there.
    auto& line = rod.CreateChild("RodLine").AddComponent<engine::LineRenderer>();
    line.SetPosition(0, {L::RodTip.x, L::RodTip.y, 0});
    // The line's lower end, the float and hookPoint all use LineEntry; changing just one of them
    // would part the float or the hook's start from the line.
    line.SetPosition(1, {L::LineEntry.x, L::LineEntry.y, 0});
    // Equal widths, matching the pole's thin end, so the line leaves the tip without a step.
    line.SetWidth(0.06f, 0.06f);
    line.SetColors(LineColour, LineColour);
    line.SetSortingLayer(L::Deck);
    line.SetSortingOrder(3);
    AddSprite(rod, "Float", "Image/ui/slider_knob",
              Placement{.position = L::LineEntry,
                        .size = {0.34f, 0.34f},
                        .layer = L::Deck,
                        .order = 4,
                        .colour = engine::Color::Hex(0xFF5A4E)});
    engine::Node& tip = rod.CreateChild("hookPoint");
    tip.SetLocalPosition({L::LineEntry.x, L::LineEntry.y, 0});
    AddSprite(rod, "Bucket", "Image/ui/icon_bag",
              Placement{.position = {L::FishingSpotX + 1.5f, L::DeckFloorY + 0.45f},
                        .size = {0.95f, 0.95f},
                        .layer = L::Deck,
                        .order = 2});
}

void Table(engine::Node& deck) {
    engine::Node& table = deck.CreateChild("Table");
    // The node sits at floor height, so the children's y values read as heights above the deck.
    table.SetLocalPosition({L::ScrapeSpotX, L::DeckFloorY, 0});
    // The centre at 1.05 is half the height of 2.1, which puts the table's foot on the floor and
    // its top at 2.1.
    AddSprite(table, "Board", "Image/scene/table",
              Placement{.position = {0, 1.05f}, .size = {3.4f, 2.1f}, .layer = L::Deck, .order = 1});
    // Centred at 2.35 and 1.1 tall, the fish reaches down to 1.8, below the table's top edge;
    // order 2 draws it over the board, as it does the knife.
    AddSprite(table, "Fish", "Image/fish/1/11001",
              Placement{.position = {-0.45f, 2.35f}, .size = {1.1f, 1.1f}, .layer = L::Deck, .order = 2});
    AddSprite(table, "Knife", "Image/knife/dao_1",
              Placement{.position = {0.85f, 2.25f}, .size = {0.85f, 0.85f}, .layer = L::Deck, .order = 2});
}

void Counter(engine::Node& deck) {
    engine::Node& counter = deck.CreateChild("Counter");
    // Set 2 units past the feeding spot: the body, 3.4 wide, begins 0.3 to the right of the spot's
    // centre, so the figure touches the trigger before it reaches the middle of the stall.
    counter.SetLocalPosition({L::FeedSpotX + 2.0f, L::DeckFloorY, 0});
    // The stall the customer stands at, rising from the sea just beyond it.
    AddSprite(counter, "Body", "Image/scene/counter",
              Placement{.position = {0, 1.13f}, .size = {3.4f, 2.27f}, .layer = L::Deck, .order = 1});
    // Spans heights 1.6 to 2.3 and so overlaps the body's top at about 2.27; the higher order
    // keeps it in front.
    AddSprite(counter, "Bell", "Image/ui/icon_next_customer",
              Placement{.position = {0.75f, 1.95f}, .size = {0.7f, 0.7f}, .layer = L::Deck, .order = 3});
}

}  // namespace

engine::Node& BuildDeckScenery(engine::Node& scenery) {
    engine::Node& deck = scenery.CreateChild("Deck");
    AddSprite(deck, "Hull", "Image/scene/deck",
              Placement{.position = L::DeckCentre, .size = L::DeckSize, .layer = L::Deck, .order = 0});
    Rod(deck);
    Table(deck);
    Counter(deck);
    Spot(deck, "colliderFishing", L::FishingSpotX);
    Spot(deck, "colliderScrape", L::ScrapeSpotX);
    Spot(deck, "colliderFeed", L::FeedSpotX);
    return deck;
}
