/*
 * Plays a rewarded video as a canvas laid over the game and answers with the same named messages
 * the real host would send. A request runs from CallStatic to ShowOverlay, which hangs an
 * AdCountdown on the new canvas; when its seconds run out, Finish closes the canvas and calls
 * SendMessage on the SDK component. The host keeps its own reference to the canvas for closing it,
 * while a second one stored with the world answers OverlayShown.
 */
#include "platform/SimulatedAdHost.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LocalInit.h"

namespace {

// Above every screen of the game, toasts and dialogs included.
constexpr int OverlaySortOrder = 1000;

// The overlay on screen in a world, so the keys' per-frame question needs no search.
struct ShownOverlay {
    // Finish does not reset this, so OverlayShown relies on Get() giving null for a node that is
    // gone.
    engine::NodeRef node;
};

// Counts the overlay's real seconds down on its label and calls `done` when they run out.
class AdCountdown : public engine::Component {
public:
    // With `counts` false the label keeps its text, so a failure message is not overwritten by a
    // number.
    AdCountdown(engine::Text& label, float seconds, bool counts, std::function<void()> done)
        : label(RefTo(label)), done(std::move(done)), left(seconds), counts(counts) {}

    // Unscaled time keeps the countdown running while the game's time scale is 0. Rounding up
    // shows 3 at 2.98 seconds left and 1 at 0.4; 0 is never written, since that branch needs time
    // left.
    void Update() override {
        left -= engine::Time::UnscaledDeltaTime();
        if (left > 0) {
            if (auto* l = label.Get(); l && counts) l->SetText(fmt::format("{:.0f}", std::ceil(left)));
            return;
        }
        // The callback destroys the node this component sits on, so it runs from a local that
        // outlives the member. Emptying `done` makes a further Update do nothing.
        if (auto call = std::move(done)) {
            done = nullptr;
            call();
        }
    }

private:
    engine::ComponentRef<engine::Text> label;
    std::function<void()> done;
    float left;
    bool counts;
};

// Uses the fallback both when there is no LocalInit and when it has no text for the key.
std::string Localised(const char* key, const char* fallback) {
    std::string text = LocalInit::Instance ? LocalInit::Instance->Get(key) : std::string{};
    return text.empty() ? fallback : text;
}

engine::Text& AddLabel(engine::Node& parent, const std::string& name, const std::string& text, int size,
                       engine::Vec2 offset) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {1600, 200}, offset);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(engine::Color::White());
    return label;
}

}  // namespace

void SimulatedAdHost::CallStatic(const std::string& method) {
    if (method == "showRewardVideoAd") {
        ShowOverlay();
        return;
    }
    engine::Log::Info("模拟广告：{}", method);
}

void SimulatedAdHost::CallStatic(const std::string& method, bool arg) {
    engine::Log::Info("模拟广告：{}({})", method, arg);
}

void SimulatedAdHost::ShowOverlay() {
    auto& world = engine::World::Get();
    if (auto* old = overlay.Get()) world.Destroy(*old);

    engine::Node& root = world.CreateNode(OverlayName);
    // The countdown lives on this node: lost in a scene switch, it would never confirm the waiting
    // reward.
    world.DontDestroyOnLoad(root);
    root.AddComponent<engine::Canvas>().SetSortOrder(OverlaySortOrder);
    engine::Node& veil = root.CreateChild("veil");
    veil.AddComponent<engine::RectTransform>().Stretch();
    // A plain dark rectangle that takes every touch, so the game waits behind the advertisement.
    veil.AddComponent<engine::Image>().SetColor({0.05f, 0.08f, 0.15f, 0.92f});
    AddLabel(veil, "title", Localised("adtitle", "广告"), 96, {0, 120});
    // A host whose video does not load says so briefly instead of counting down.
    const float seconds = pays ? ShowSeconds : FailSeconds;
    auto& message = pays ? AddLabel(veil, "countdown", fmt::format("{:.0f}", ShowSeconds), 72, {0, -80})
                         : AddLabel(veil, "failed", Localised("adfailed", "广告加载失败，请稍后再试"), 60, {0, -80});
    // The host may be replaced (SetAdsMode) while its overlay shows.
    std::weak_ptr<SimulatedAdHost> self = weak_from_this();
    root.AddComponent<AdCountdown>(message, seconds, pays, [self] {
        if (auto host = self.lock()) host->Finish();
    });
    overlay = root.Ref();
    world.Local<ShownOverlay>().node = overlay;
    if (pays)
        engine::Log::Info("模拟广告：激励视频开始");
    else
        engine::Log::Info("模拟广告：激励视频加载失败");
}

// Static, so callers need no host; without a world the answer is false before World::Get is
// reached.
bool SimulatedAdHost::OverlayShown() {
    if (!engine::World::Exists()) return false;
    const engine::Node* node = engine::World::Get().Local<ShownOverlay>().node.Get();
    return node && node->ActiveInHierarchy();
}

// Forgets the overlay before sending: a reward callback may request another video, which sets
// `overlay` anew, and clearing it afterwards would lose that one.
void SimulatedAdHost::Finish() {
    if (auto* node = overlay.Get()) engine::World::Get().Destroy(*node);
    overlay = {};
    engine::Node* receiver = engine::World::Get().FindPath(SDK::ReceiverName);
    SDK* sdk = receiver ? receiver->GetComponent<SDK>() : nullptr;
    if (!sdk) {
        engine::Log::Warning("模拟广告：没有找到接收消息的对象 {}", SDK::ReceiverName);
        return;
    }
    if (pays) {
        // Runs the callback waiting in the SDK; the FromJava branch only logs, leaving that
        // callback in place until another request replaces it.
        sdk->SendMessage("HandleRewardVideo", "simulated");
    } else {
        sdk->SendMessage("FromJava", "模拟广告：激励视频未完成，没有奖励");
    }
}
