/*
 * Builds tweens for nodes, plain values and delayed calls, and hands them to the current world's
 * TweenManager. The factories converge on Register, which attaches the target and returns the
 * handle. Start values are not read here: the tweens fetch them when they begin. Without a current
 * manager, creating a tween logs an error and gives an empty handle, while Kill and ActiveCount
 * answer 0.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/detail/CallbackTween.h"
#include "engine/tween/detail/IntTween.h"
#include "engine/tween/detail/PathTween.h"
#include "engine/tween/detail/RotateTween.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/ShakeTween.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {

// The node helpers capture the node by raw pointer: a tween calls its getter and setter only
// after checking that its target (this node) is alive, and a destroyed node's memory stays
// valid until the end of the frame in which it was destroyed.

Tween Tweens::Move(Node& node, Vec3 end, float duration, Space space) {
    Node* n = &node;
    if (space == Space::Local)
        return To<Vec3>([n] { return n->LocalPosition(); }, [n](Vec3 p) { n->SetLocalPosition(p); }, end, duration,
                        node);
    return To<Vec3>([n] { return n->Position(); }, [n](Vec3 p) { n->SetPosition(p); }, end, duration, node);
}

namespace {

// One coordinate of a node's position; the others are read fresh on every step.
Tween MoveAxis(Node& node, int axis, float end, float duration, Space space) {
    Node* n = &node;
    const bool local = space == Space::Local;
    auto get = [n, local, axis] {
        const Vec3 p = local ? n->LocalPosition() : n->Position();
        // Callers pass 0 for x and 1 for y; anything but 0 is taken as y.
        return axis == 0 ? p.x : p.y;
    };
    auto set = [n, local, axis](float v) {
        // MoveX and MoveY may overlap on one node because each writes back the other's latest
        // coordinate. A position remembered from the start would undo the other tween's progress
        // on every step.
        Vec3 p = local ? n->LocalPosition() : n->Position();
        (axis == 0 ? p.x : p.y) = v;
        if (local)
            n->SetLocalPosition(p);
        else
            n->SetPosition(p);
    };
    return Tweens::To<float>(get, set, end, duration, node);
}

}  // namespace

Tween Tweens::MoveX(Node& node, float end, float duration, Space space) {
    return MoveAxis(node, 0, end, duration, space);
}

Tween Tweens::MoveY(Node& node, float end, float duration, Space space) {
    return MoveAxis(node, 1, end, duration, space);
}

Tween Tweens::Path(Node& node, std::vector<Vec3> points, float duration, Space space) {
    // An empty list is refused here. PathTween itself would accept it and turn it into a path of
    // one point, the node's own position, which holds the node still for the whole duration.
    if (points.empty()) {
        Log::Error("tween: path for {} has no points", node.Name());
        return {};
    }
    return Register(std::make_shared<detail::PathTween>(node, std::move(points), duration, space == Space::Local),
                    duration, node);
}

Tween Tweens::Rotate(Node& node, Vec3 end, float duration, RotateMode mode, Space space) {
    Node* n = &node;
    // Only Fast lets RotateTween choose a nearer end: from 350 to 10 it turns by +20, while
    // FastBeyond360 runs straight down by 340.
    const bool shortest = mode == RotateMode::Fast;
    std::shared_ptr<detail::RotateTween> tween;
    if (space == Space::Local)
        tween = std::make_shared<detail::RotateTween>(
            [n] { return n->LocalEulerAngles(); }, [n](Vec3 e) { n->SetLocalEulerAngles(e); }, end, duration, shortest);
    else
        tween = std::make_shared<detail::RotateTween>([n] { return n->EulerAngles(); },
                                                      [n](Vec3 e) { n->SetEulerAngles(e); }, end, duration, shortest);
    return Register(std::move(tween), duration, node);
}

Tween Tweens::Scale(Node& node, Vec3 end, float duration) {
    Node* n = &node;
    return To<Vec3>([n] { return n->LocalScale(); }, [n](Vec3 s) { n->SetLocalScale(s); }, end, duration, node);
}

Tween Tweens::Scale(Node& node, float end, float duration) { return Scale(node, Vec3{end, end, end}, duration); }

Tween Tweens::ShakePosition(Node& node, const ShakeSettings& settings) {
    return Register(std::make_shared<detail::ShakeTween>(node, settings), settings.duration, node);
}

Tween Tweens::ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                    TweenTarget target) {
    return Register(std::make_shared<detail::IntTween>(std::move(getter), std::move(setter), end, duration), duration,
                    std::move(target));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled, TweenTarget target) {
    // The wait is the tween's delay and the callback its onComplete. The tween has no length of
    // its own, hence the 0 given to Register.
    auto tween = std::make_shared<detail::CallbackTween>();
    // The comparison is false for NaN as well as for negative values, so both become no delay.
    tween->delay = seconds > 0 ? seconds : 0;
    tween->unscaled = unscaled;
    tween->onComplete = std::move(callback);
    return Register(std::move(tween), 0, std::move(target));
}

TweenSequence Tweens::Sequence(TweenTarget target) {
    // Registered while still empty: members are added through the returned handle, which has to
    // happen before the sequence begins in a tween phase.
    return TweenSequence(Register(std::make_shared<detail::SequenceCore>(), 0, std::move(target)));
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    auto* manager = detail::TweenManager::Current();
    return manager ? manager->Kill(target, complete) : 0;
}

int Tweens::ActiveCount() {
    auto* manager = detail::TweenManager::Current();
    return manager ? manager->ActiveCount() : 0;
}

// The duration serves only the error line. Each tween already holds its own length, so changing
// the value passed here does not change how long anything runs.
Tween Tweens::Register(std::shared_ptr<detail::TweenCore> tween, float duration, TweenTarget target) {
    auto* manager = detail::TweenManager::Current();
    if (!manager) {
        Log::Error("tween: no world is running, a tween of {} s was not started", duration);
        return {};
    }
    // The target goes in before Add, so the manager receives a tween that can already be matched
    // and checked for liveness.
    tween->target = std::move(target);
    // The handle is made first because the next line moves the pointer away, leaving nothing to
    // build a handle from.
    Tween handle(tween);
    manager->Add(std::move(tween));
    return handle;
}

}  // namespace engine
