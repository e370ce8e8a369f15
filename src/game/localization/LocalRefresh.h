#pragma once
// Re-runs a screen's own text filling when the language changes: for the texts a screen
// composes as it runs (counts, states, names from the records), which a localised label with
// one key cannot hold. Active: refreshes at each change; inactive: catches up when it shows.
#include <functional>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class Node;
}

class LocalRefresh : public engine::Component {
public:
    std::function<void()> refresh;

    void OnEnable() override;
    void OnDisable() override;
    ~LocalRefresh() override;

    /// The language the texts were last filled in.
    engine::SystemLanguage language{};

private:
    void Run();
    void Unregister();
    int refreshId = 0;
};

/// Runs `refresh` on every language change while `node` is active, and when it becomes active
/// after a change it missed.
LocalRefresh& OnLanguageChange(engine::Node& node, std::function<void()> refresh);
