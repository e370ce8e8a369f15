/*
 * Decides what a knife stroke does to one scale, barnacle or urchin spine. Start finds the owner
 * and joins the frame's shared timers, which later fetch the durability and switch the trigger
 * area on. From then on OnTriggerEnter2D filters the strokes and leads either to ApplyDamage,
 * which wears the piece down until Despawn removes it, or to Break, which spoils it but leaves it
 * in place. Scales and barnacles change their look through the tile map, spines through their own
 * sprite.
 */
#include "scraping/FishTileItem.h"

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "localization/Localised.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeHost.h"
#include "scraping/Thorns.h"
#include "ui/DisplaySettings.h"

namespace {

constexpr const char* TooHardUpgrade = "太硬了，请升级刮刀！";
constexpr const char* TooHardAgain = "太硬了，再来一次！";
constexpr const char* BrokeValue = "用力过猛，价值降低！";
constexpr const char* BrokeCustomer = "用力过猛，顾客受伤！";

float Clock() { return static_cast<float>(engine::Time::TimeSinceStart()); }

// The pieces started in this world's current frame and their shared timers.
struct StartingPieces {
    // No frame has this number, so the first piece starts a new batch.
    long long frame = -1;
    engine::Tween timer;
    // Shared with both timer callbacks, so pieces that join after the timers were made are still
    // served.
    std::shared_ptr<std::vector<engine::ComponentRef<FishTileItem>>> pieces;
};

}  // namespace

ScrapeHost* FishTileItem::Host() const {
    return fishType == FishType::Barnacle ? ScrapeHost::barnacleScreen : ScrapeHost::scrapeScreen;
}

void FishTileItem::Start() {
    // Strokes before this moment are ignored in OnTriggerEnter2D.
    delayDo = Clock() + HitDelay;
    if (fishType == FishType::Urchin)
        thorns = GetNode().GetComponentInParent<Thorns>();
    else
        fishScalesTilemap = GetNode().GetComponentInParent<FishScalesTilemap>();

    // The pieces of a model all start in one frame: they wait out their delays on one pair of
    // timers instead of two each. Every piece reads the same durability, once the host has its
    // model set.
    StartingPieces& starting = engine::World::Get().Local<StartingPieces>();
    // A new batch begins with each new frame, and also when the batch's timer no longer runs, so
    // that no piece joins a list that has already been worked off.
    if (starting.frame != engine::Time::FrameCount() || !starting.timer.IsActive()) {
        auto pieces = std::make_shared<std::vector<engine::ComponentRef<FishTileItem>>>();
        engine::Tween timer = engine::Tweens::DelayedCall(
            DurabilityDelay,
            [pieces] {
                // A piece may be destroyed during the wait, so each reference is checked before
                // use.
                for (const auto& ref : *pieces)
                    if (FishTileItem* piece = ref.Get())
                        if (ScrapeHost* host = piece->Host()) piece->durability = host->PieceDurability();
            },
            true);
        engine::Tweens::DelayedCall(
            ColliderDelay,
            [pieces] {
                for (const auto& ref : *pieces)
                    if (FishTileItem* piece = ref.Get())
                        if (engine::Collider2D* area = piece->myCollider.Get()) area->SetEnabled(true);
            },
            true);
        starting = {engine::Time::FrameCount(), timer, pieces};
    }
    // The first piece of a frame creates the batch, and it and those after it add themselves here.
    starting.pieces->push_back(engine::RefTo(*this));
    // Off until the batch's collider timer switches it on again.
    if (engine::Collider2D* area = myCollider.Get()) area->SetEnabled(false);
}

void FishTileItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Clock() < delayDo || !other.GetNode().CompareTag("Knife")) return;
    ScrapeHost* host = Host();
    // The waiting state holds back strokes on scales and spines, but not on barnacles.
    if (!host || (fishType != FishType::Barnacle && host->IsWaiting())) return;
    KnifeMove* knife = host->Knife();
    if (!knife || !knife->config) return;
    // Only strokes that reach the piece from its left, judged where the blade met it: a long
    // frame may carry the blade over the piece and beyond.
    const engine::Vec3 centre = GetNode().Position();
    const engine::Collider2D* area = myCollider.Get();
    const engine::Vec2 met = area ? knife->NearestWhereMet(other, *area, centre.xy()) : other.ClosestPoint(centre.xy());
    // Contact to the right of the centre, or a blade not moving left to right, leaves the piece
    // untouched.
    if (met.x > centre.x || !knife->IsMovingLeftToRight()) return;

    // A broken piece keeps its broken colour.
    if (!isBroken) Tint(Touched);
    const float speed = knife->mouseSpeed;
    // A resting blade tints the piece but does nothing more.
    if (speed <= 0) return;
    const int damage = knife->config->damage;
    // A knife stronger than the piece removes it at any speed, even if it is broken. Equality does
    // not count: durability 3 against damage 3 goes on to the break check, and only if that does
    // not strike does ApplyDamage take the piece off.
    if (durability < damage) {
        ApplyDamage(damage);
        return;
    }
    // Breaking needs both a stroke faster than the knife's limit and a lucky draw; the draw is
    // made only for strokes that are too fast.
    if (speed > static_cast<float>(knife->config->speed) && engine::Random::Value() <= breakScaleChance) {
        // A piece breaks once; a further hit merely tells the scraping screen that something was
        // done.
        if (isBroken) {
            if (ScrapeHost* scraping = ScrapeHost::scrapeScreen) scraping->SetActioned();
            return;
        }
        Break(*host);
    }
    if (!isBroken) {
        ApplyDamage(damage);
        return;
    }
    if (fishType != FishType::Barnacle)
        if (ScrapeHost* scraping = ScrapeHost::scrapeScreen) scraping->SetActioned();
}

// Leaves the durability as it is. A spine also keeps its trigger area, so a stronger knife can
// still take it off later, while scales and barnacles lose theirs and are out of play.
void FishTileItem::Break(ScrapeHost& host) {
    isBroken = true;
    switch (fishType) {
        case FishType::Urchin:
            ShowTip(Localised("brokevalue", BrokeValue));
            if (auto* sprite = spriteRenderer.Get())
                sprite->SetColor(DisplaySettings::Single().HighContrast() ? DisplaySettings::Single().BrokenPiece()
                                                                          : Broken);
            host.PlaySoundCrack();
            break;
        case FishType::Scale:
            if (auto* area = myCollider.Get()) engine::World::Get().Destroy(*area);
            ShowTip(Localised("brokevalue", BrokeValue));
            if (fishScalesTilemap) fishScalesTilemap->SetBroken(cell, 0);
            host.PlaySoundCrack();
            break;
        case FishType::Barnacle:
            if (auto* area = myCollider.Get()) engine::World::Get().Destroy(*area);
            ShowTip(Localised("brokecustomer", BrokeCustomer));
            // Type 1 swaps in the damage tile, whereas a broken scale above is only coloured red.
            if (fishScalesTilemap) fishScalesTilemap->SetBroken(cell, 1);
            host.PlaySoundCrack();
            break;
    }
}

void FishTileItem::OnTriggerExit2D(engine::Collider2D&) {
    // A removed spine has lost its trigger area: its leaving is not the knife moving off.
    if (!isBroken && myCollider) Tint(Untouched);
}

void FishTileItem::ApplyDamage(int damage) {
    // A piece already worn down is not removed, or counted, twice.
    if (durability <= 0) return;
    // The loss stays between strokes: durability 5 against damage 2 goes to 3, then to 1, and the
    // third stroke removes the piece.
    durability -= damage;
    ScrapeHost* host = Host();
    if (durability <= 0) {
        if (host) host->PlaySoundScrape();
        Despawn();
        return;
    }
    ShowTip(engine::Random::Range(0, 2) == 1 ? Localised("toohardupgrade", TooHardUpgrade)
                                             : Localised("toohardagain", TooHardAgain));
    if (host) host->PlaySoundNeedUpgrade();
}

void FishTileItem::Despawn() {
    // Credited at once, before a spine has finished falling.
    if (ScrapeHost* host = Host()) host->IncrementTotalValue();
    engine::Node& node = GetNode();
    if (fishType == FishType::Urchin) {
        // Without its area the falling spine can no longer be hit, and OnTriggerExit2D sees that
        // it is gone and leaves the falling colour alone.
        if (auto* area = myCollider.Get()) engine::World::Get().Destroy(*area);
        auto& body = node.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(1);
        if (auto* sprite = spriteRenderer.Get()) sprite->SetColor(Falling);
        // Held as a reference because the spine may be destroyed with its model before the timer
        // ends.
        engine::NodeRef spine = node.Ref();
        engine::Tweens::DelayedCall(
            FallSeconds,
            [spine] {
                if (engine::Node* n = spine.Get()) engine::World::Get().Destroy(*n);
            },
            false, spine);
        return;
    }
    // Read before the cell is emptied, because the piece object goes with its tile.
    const engine::Vec3 at = node.Position();
    if (fishScalesTilemap) {
        fishScalesTilemap->HideTitle(cell);
        fishScalesTilemap->DoBreakEffect(at);
    }
    engine::World::Get().Destroy(node);
}

void FishTileItem::Tint(engine::Color colour) {
    if (fishType == FishType::Urchin) {
        if (auto* sprite = spriteRenderer.Get()) sprite->SetColor(colour);
    } else if (fishScalesTilemap) {
        fishScalesTilemap->SetColor(cell, colour);
    }
}

// Passed to the owner, so that the owner and not the single piece decides whether a toast appears.
void FishTileItem::ShowTip(const std::string& text) {
    if (fishType == FishType::Urchin) {
        if (thorns) thorns->ShowTip(text);
    } else if (fishScalesTilemap) {
        fishScalesTilemap->ShowTip(text);
    }
}
