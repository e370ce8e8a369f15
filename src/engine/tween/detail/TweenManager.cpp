/*
 * Drives standalone tweens through two lists. Add only appends to pending; Update moves the
 * unfinished ones to running, advances each by scaled or unscaled frame time and erases the
 * finished ones last. Kill and ActiveCount look through both lists, so a tween counts before its
 * first step.
 */
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::detail {
namespace {

// A nested tween counts as finished here, so one that becomes nested after Add leaves the lists
// without being done.
bool Finished(const std::shared_ptr<TweenCore>& t) { return t->Done() || t->nested; }

}  // namespace

TweenManager* TweenManager::Current() { return World::Exists() ? &World::Get().Tweens() : nullptr; }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { pending.push_back(std::move(tween)); }

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    if (target.IsNone()) return 0;
    // Collect first: completing runs callbacks, which may add tweens.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (const auto* list : {&running, &pending})
        for (const auto& t : *list)
            if (!Finished(t) && t->target.SameAs(target)) hits.push_back(t);
    int count = 0;
    // An earlier callback may have ended a later hit; its Kill then returns false and it is not
    // counted.
    for (const auto& t : hits)
        if (t->Kill(complete)) ++count;
    return count;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&running, &pending})
        count +=
            static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& t) { return !Finished(t); }));
    return count;
}

void TweenManager::Update() {
    for (auto& t : pending)
        if (!Finished(t)) running.push_back(std::move(t));
    pending.clear();
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Callbacks only add to `pending` and only flag tweens, so indices stay valid.
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenCore& t = *running[i];
        if (!Finished(running[i])) t.Advance(t.unscaled ? unscaled : scaled);
    }
    std::erase_if(running, Finished);
}

}  // namespace engine::detail
