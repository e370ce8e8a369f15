#pragma once
// The figure on the boat deck. It walks left and right while a walk button is held, or, when
// a spot is pressed, walks there by itself and then performs that spot's action. Touching a
// spot tells the main screen which action its action button offers (1 fishing, 2 scraping,
// 3 feeding, 0 none). A cast freezes it. Main thread only.
//
// Units: world units along the deck (the figure and the three spots share one parent, whose
// local x they compare), seconds of scaled game time.
#include <functional>
#include <memory>

#include "behaviours/SpriteAnim.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "services/SceneSingleton.h"

class PlayerMove : public SceneSingleton<PlayerMove> {
public:
    /// What the figure asks of the main screen: MainView::RefreshActionUI and
    /// MainView::ClickGoFishing, as BuildDeckPlayer binds them; an empty one is skipped.
    struct MainScreen {
        /// 1, 2 or 3 when a spot is touched, 0 when it is left.
        std::function<void(int index)> refreshActionUI;
        /// Runs the action currently offered.
        std::function<void()> clickGoFishing;
    };

    /// Seconds after a spot request during which further requests are ignored.
    static constexpr float ClickGuard = 0.5f;
    /// Seconds an automatic walk to a spot takes, whatever the distance.
    static constexpr float WalkToSpotTime = 0.5f;
    /// A spot nearer than this (world units, 2D) is acted on without walking.
    static constexpr float ArriveDistance = 0.2f;

    /// Walking speed, units per second.
    float speed = 5;
    /// The fishing spot; its local x is also the left end of the walk.
    engine::NodeRef colliderFishing;
    engine::NodeRef colliderScrape;
    /// The feeding spot; its local x is also the right end of the walk.
    engine::NodeRef colliderFeed;
    /// Icon shown at the feeding spot (meat or help).
    engine::ComponentRef<engine::SpriteRenderer> feedIcon;
    /// The figure's picture; mirrored while walking left.
    engine::ComponentRef<engine::SpriteRenderer> roleIcon;
    /// Frame animations of the figure: "idle" and "walk".
    engine::ComponentRef<SpriteAnim> spriteAnim;
    /// Caption at the feeding spot.
    engine::ComponentRef<engine::WorldText> tFeed;
    /// Walk direction from the buttons: -1, 0 or +1.
    int direction = 0;
    /// The figure's own node, taken at Start.
    engine::NodeRef trans;
    /// An automatic walk to a spot is under way.
    bool isMoving = false;
    /// Clock (Time::TimeSinceStart, seconds): spot requests before it are ignored.
    float clickTime = 0;
    MainScreen mainScreen;

    void Awake() override;
    void Start() override;
    /// The button walk, after the frame's updates.
    void LateUpdate() override;

    /// Spot contacts: entering "colliderFishing", "colliderScrape" or "colliderFeed" offers
    /// action 1, 2 or 3; leaving any of them offers none. Other objects are ignored.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Walk buttons: held (true) or released (false).
    void MoveLeft(bool down);
    void MoveRight(bool down);
    /// 0 plays "idle"; otherwise "walk", mirrored exactly when `direct` < 0 (idle keeps the
    /// last facing).
    void PlayerAnim(int direct);
    /// A press on spot `index` (1 fishing, 2 scraping, anything else feeding): walks there in
    /// WalkToSpotTime and then runs the offered action, or runs it at once when the figure
    /// already stands there. Ignored during a cast, during a walk, and within ClickGuard
    /// seconds of the previous request. Plays "UIClick".
    void ClickMoveTo(int index);
    /// The feed bubble shows `sprite` with the caption "feed" (index 3) or "help" (otherwise).
    void SetFeedIcon(std::shared_ptr<engine::Sprite> sprite, int index);

private:
    engine::Node& Figure() const;
    void Arrive();
};
