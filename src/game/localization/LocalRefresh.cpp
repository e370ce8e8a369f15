#include "localization/LocalRefresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "localization/LocalInit.h"

void LocalRefresh::OnEnable() {
    LocalInit* local = LocalInit::Instance;
    if (!local) return;
    Unregister();
    refreshId = local->actionRefresh.Add([this] { Run(); });
    if (language != local->language) Run();
}

void LocalRefresh::OnDisable() { Unregister(); }

LocalRefresh::~LocalRefresh() { Unregister(); }

void LocalRefresh::Run() {
    if (LocalInit::Instance) language = LocalInit::Instance->language;
    if (refresh) refresh();
}

void LocalRefresh::Unregister() {
    if (refreshId && LocalInit::Instance) LocalInit::Instance->actionRefresh.Remove(refreshId);
    refreshId = 0;
}

LocalRefresh& OnLanguageChange(engine::Node& node, std::function<void()> refresh) {
    engine::World::BuildScope scope;  // OnEnable waits until the refresh is set
    auto& local = node.AddComponent<LocalRefresh>();
    local.refresh = std::move(refresh);
    // The screen fills its texts itself when built; only a later change needs a rerun.
    if (LocalInit::Instance) local.language = LocalInit::Instance->language;
    return local;
}
