/*
 * Adds the feedback of a cast: LiftToasts moves the toasts out of the way, and PopCatch plays a
 * chime and floats a short-lived label off the counter. Nothing is remembered between calls; the
 * caller passes the catch number.
 */
#include "economy/CastJuice.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/GameCalls.h"
#include "ui/Tips.h"
#include "ui/UiKit.h"

namespace CastJuice {
namespace {

constexpr engine::Color MoneyYellow = engine::Color::Hex(0xF5D62E);
constexpr float PopRise = 70;
constexpr float PopSeconds = 0.7f;

}  // namespace

void LiftToasts(bool fishing) {
    const Tips* tips = Tips::single();
    engine::Node* tip = tips ? tips->tipObj.Get() : nullptr;
    // Sets a fixed position on the toast's parent, so repeated calls don't add up. Without a toast
    // nothing moves.
    if (engine::Node* layer = tip ? tip->Parent() : nullptr) layer->SetLocalPosition({0, fishing ? ToastLift : 0, 0});
}

// Numbers outside the range use the nearest chime: 0 plays 1 and 7 plays 5.
std::string ChimeName(int catchNumber) { return fmt::format("CatchChime_{}", std::clamp(catchNumber, 1, ChimeSteps)); }

void PopCatch(engine::Text& counter, int catchNumber) {
    GameCalls::Sound(ChimeName(catchNumber));
    engine::Node& pop = UiKit::Box(counter.GetNode(), "plusOne", {0.85f, 1}, {120, 60}, {0, 0});
    auto& label = UiKit::Label(pop, "Text", "+1", 48, MoneyYellow);
    label.SetOutline(3, UiKit::Brown);
    label.SetRaycastTarget(false);
    pop.SetLocalScale({0.4f, 0.4f, 1});
    // The label hangs under the counter and may be destroyed with it before the rise ends, so the
    // callback checks this reference.
    const engine::NodeRef ref = pop.Ref();
    engine::Tweens::Scale(pop, 1.0f, 0.18f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    engine::Tweens::Move(pop, pop.LocalPosition() + engine::Vec3{0, PopRise, 0}, PopSeconds, engine::Space::Local)
        .SetUpdate(true)
        .OnComplete([ref] {
            if (auto* n = ref.Get()) engine::World::Get().Destroy(*n);
        });
    engine::UiTweens::Fade(label, 0, PopSeconds).SetDelay(0.3f).SetUpdate(true);
}

}  // namespace CastJuice
