/*
 * Forwards each building call to the SequenceCore behind the handle, which decides whether a
 * member may join and where it lands. The calls return *this even when nothing was added, so a
 * chain carries on after a refusal and only the log tells of it.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/CallbackTween.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

// The cast yields null for an empty core and also for a core of another type, so a TweenSequence
// wrapped around a plain tween logs this line and adds nothing.
std::shared_ptr<detail::SequenceCore> Timeline(const Tween& handle) {
    auto core = std::dynamic_pointer_cast<detail::SequenceCore>(handle.Core());
    if (!core) Log::Error("tween sequence: the sequence has already ended");
    return core;
}

// The tween has no length, so the sequence finishes it in the same step that reaches its start.
std::shared_ptr<detail::TweenCore> Callback(std::function<void()> fn) {
    auto tween = std::make_shared<detail::CallbackTween>();
    tween->onComplete = std::move(fn);
    return tween;
}

}  // namespace

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (auto s = Timeline(*this)) s->Add(tween.Core(), s->End());
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    // After appending a 1 s tween and then a 2 s one, LastStart() is 1, so the joined tween runs
    // beside the second.
    if (auto s = Timeline(*this)) s->Add(tween.Core(), s->LastStart());
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const Tween& tween) {
    if (auto s = Timeline(*this)) s->Add(tween.Core(), atTime);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (auto s = Timeline(*this)) s->AddInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Timeline(*this)) s->Add(Callback(std::move(callback)), s->End());
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto s = Timeline(*this)) s->Add(Callback(std::move(callback)), atTime);
    return *this;
}

}  // namespace engine
