#pragma once
// The scraping scene space: a small world of its own, far from the boat, seen by its own camera
// under the scraping or barnacle screen's widgets. Models and break effects live under
// `modelParent`, the knife under `knifeParent`. The template "prefab/scrape/ScrapeWord" builds
// one (see ScrapeTemplates.h); the host destroys it, models and knife included, when it closes.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Camera.h"

class ScrapeWord : public engine::Component {
public:
    engine::ComponentRef<engine::Camera> scrapeCamera;
    engine::NodeRef modelParent;
    engine::NodeRef knifeParent;
    /// Scenery of the scraping screen (the board).
    engine::NodeRef scrapObj;
    /// Scenery of the barnacle screen.
    engine::NodeRef helpObj;

    /// The scraping scenery when `show`, the barnacle scenery otherwise.
    void ShowScrape(bool show);
    /// Keeps the scenery filling the camera's view whatever its zoom.
    void LateUpdate() override;
};
