#pragma once
// The figure at the counter, one per customer template "prefab/customer/{id}". It walks in on a
// curve while its rock rises, shows its name with the hunger left and a hunger bar, bobs when it
// eats, and walks off on a curve while the rock sinks, then destroys itself. A customer of
// type 2 asks for barnacle cleaning instead and shows no bar. Arrival and departure keep the
// customer queue busy (CustomerManager::isBusy). Main thread only.
//
// Units: local coordinates of the template's root (world units), seconds of unscaled time.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tables/ICustomerConfig.h"

class Customer : public engine::Component {
public:
    static constexpr float ComeSeconds = 1.0f;
    static constexpr float RockRiseSeconds = 0.6f;
    static constexpr float LeaveSeconds = 1.5f;
    static constexpr float RockSinkDelay = 0.8f;
    static constexpr float RockSinkSeconds = 0.5f;
    /// Each half of the eating bob.
    static constexpr float BobSeconds = 0.1f;

    /// Set by the queue right after the object is made.
    ICustomerConfig customerConfig;
    /// Where thrown food lands and where the payment leaves from.
    engine::NodeRef feedPos;
    /// The figure that walks in and out and bobs.
    engine::NodeRef customer;
    engine::NodeRef rock;
    std::string autoCome = "cutomerCome";
    std::string autoEat = "customerEat";
    std::string autoLeave = "WalkAwaySplash";
    engine::ComponentRef<engine::WorldText> textName;
    /// The hunger bar, drawn at `barSize` × the share left; its parent is the bar's frame.
    engine::ComponentRef<engine::SpriteRenderer> progress;
    /// The bar's full size, world units.
    engine::Vec2 barSize{2.0f, 0.22f};

    /// In place at once, name and bar shown, the queue not busy.
    void AppearImmediately();
    /// Walks in from the lower right while the rock rises; the queue is busy until it stands.
    void OnCome();
    /// Walks off to the lower left while the rock sinks; the object is destroyed at the end.
    void OnLeave();
    /// Name line with the full hunger.
    void RefreshName();
    /// Name line with `value` (the hunger left) clamped to [0, degree], and the bar.
    void RefreshProgree(float value);
    /// The name line again in the current language, with the hunger it showed.
    void RefreshLanguage();
    /// The eating bob with its sound.
    void GetFood();

    /// The localised display name; the key itself is never shown.
    std::string DisplayName() const;
    bool NeedsHelp() const { return customerConfig.type == 2; }

private:
    void ShowLabels(bool shown);
    void SetBusy(bool busy);
    void SetLine(const std::string& line);
    /// The hunger the name line shows; empty while it shows the full hunger.
    std::optional<float> shownHunger;
};
