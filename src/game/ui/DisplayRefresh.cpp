/*
 * Ties a callback to the display settings' change signal through a component on the caller's node.
 */
#include "ui/DisplayRefresh.h"

#include "engine/core/Node.h"
#include "ui/DisplaySettings.h"

void DisplayRefresh::Awake() {
    listener = DisplaySettings::Single().changed.Connect([this] {
        // The callback is read at each change, because OnDisplayChange sets it after the component
        // has been added.
        if (refresh) refresh();
    });
}

void DisplayRefresh::OnDestroy() { listener.Disconnect(); }

DisplayRefresh& OnDisplayChange(engine::Node& node, std::function<void()> refresh) {
    auto& component = node.AddComponent<DisplayRefresh>();
    component.refresh = std::move(refresh);
    return component;
}
