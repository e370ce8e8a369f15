/*
 * Moves the deck figure in two ways, by held button and by a press on a spot. Buttons set
 * `direction`, which LateUpdate turns into clamped steps; ClickMoveTo sets `isMoving` and hands
 * the move to a tween that ends in Arrive. Trigger contacts report the touched spot through
 * `refreshActionUI`, and Arrive calls `clickGoFishing` without an index, so a walk relies on the
 * contact to have set the action first.
 */
#include "fishing/PlayerMove.h"

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "localization/LocalInit.h"
#include "localization/LocalTxt.h"
#include "services/GameCalls.h"
#include "startup/GameStatus.h"

namespace {

// Action index offered by a spot, or 0 for any other object.
int SpotIndex(std::string_view name) {
    if (name == "colliderFishing") return 1;
    if (name == "colliderScrape") return 2;
    if (name == "colliderFeed") return 3;
    return 0;
}

bool Fishing() { return GameStatus::Instance && GameStatus::Instance->isFishing; }

}  // namespace

void PlayerMove::Awake() { Publish(); }

void PlayerMove::Start() { trans = GetNode().Ref(); }

engine::Node& PlayerMove::Figure() const {
    // A spot may be pressed in the figure's first frame, before Start took `trans`.
    engine::Node* own = trans.Get();
    return own ? *own : GetNode();
}

void PlayerMove::LateUpdate() {
    // During an automatic walk the tween owns the figure's x; stepping here as well would pull
    // against it.
    if (direction == 0 || isMoving) return;
    if (Fishing()) {
        // The held direction is dropped, not paused: after the cast the figure stands until a walk
        // button sets it again.
        direction = 0;
        return;
    }
    engine::Node* leftEnd = colliderFishing.Get();
    engine::Node* rightEnd = colliderFeed.Get();
    if (!leftEnd || !rightEnd) return;
    engine::Node& figure = Figure();
    engine::Vec3 p = figure.LocalPosition();
    // At speed 5 with direction -1 and a 0.02 s frame, x falls by 0.1, and the clamp stops it at
    // the fishing spot. The clamp needs that spot's local x to be no greater than the feeding
    // spot's.
    p.x = engine::Clamp(p.x + speed * static_cast<float>(direction) * engine::Time::DeltaTime(),
                        leftEnd->LocalPosition().x, rightEnd->LocalPosition().x);
    p.z = 0;
    figure.SetLocalPosition(p);
}

void PlayerMove::OnTriggerEnter2D(engine::Collider2D& other) {
    const int index = SpotIndex(other.GetNode().Name());
    if (index != 0 && mainScreen.refreshActionUI) mainScreen.refreshActionUI(index);
}

void PlayerMove::OnTriggerExit2D(engine::Collider2D& other) {
    if (SpotIndex(other.GetNode().Name()) != 0 && mainScreen.refreshActionUI) mainScreen.refreshActionUI(0);
}

void PlayerMove::MoveLeft(bool down) {
    direction = down ? -1 : 0;
    PlayerAnim(direction);
}

void PlayerMove::MoveRight(bool down) {
    direction = down ? 1 : 0;
    PlayerAnim(direction);
}

void PlayerMove::PlayerAnim(int direct) {
    SpriteAnim* anim = spriteAnim.Get();
    if (direct == 0) {
        if (anim) anim->PlayAnim("idle");
        return;
    }
    if (anim) anim->PlayAnim("walk");
    if (engine::SpriteRenderer* role = roleIcon.Get()) role->SetFlipX(direct < 0);
}

void PlayerMove::ClickMoveTo(int index) {
    if (isMoving || Fishing()) return;
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    if (clickTime > now) return;
    // The guard starts before the spot is looked up, so a press on an unset spot also uses up the
    // half second.
    clickTime = now + ClickGuard;
    engine::Node* spot = (index == 1 ? colliderFishing : index == 2 ? colliderScrape : colliderFeed).Get();
    if (!spot) return;
    isMoving = true;
    engine::Node& figure = Figure();
    if (engine::Vec2::Distance(figure.Position().xy(), spot->Position().xy()) <= ArriveDistance) {
        Arrive();
    } else {
        const float goal = spot->LocalPosition().x;
        // With the spot at x 3 and the figure at 1 the argument is 1, facing right; from 5 it is
        // -1, mirrored.
        PlayerAnim(goal > figure.LocalPosition().x ? 1 : -1);
        // By the time the walk ends, the spot's contact has set the action that runs.
        engine::Tweens::MoveX(figure, goal, WalkToSpotTime, engine::Space::Local).OnComplete([self = RefTo(*this)] {
            // The reference is looked up again because the component may be gone when the tween
            // ends.
            if (PlayerMove* player = self.Get()) player->Arrive();
        });
    }
    GameCalls::Click();
}

void PlayerMove::Arrive() {
    PlayerAnim(0);
    // Cleared before the callback, so whatever it runs finds the walk finished.
    isMoving = false;
    if (mainScreen.clickGoFishing) mainScreen.clickGoFishing();
}

void PlayerMove::SetFeedIcon(std::shared_ptr<engine::Sprite> sprite, int index) {
    if (engine::SpriteRenderer* icon = feedIcon.Get()) icon->SetSprite(std::move(sprite));
    if (engine::WorldText* caption = tFeed.Get()) {
        const char* key = index == 3 ? "feed" : "help";
        caption->SetText(LocalInit::Instance ? LocalInit::Instance->Get(key) : std::string());
        // The bubble's label follows a language change with the key it shows now.
        if (auto* local = caption->GetComponent<LocalTxt>()) local->key = key;
    }
}
