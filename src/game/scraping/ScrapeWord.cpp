#include "scraping/ScrapeWord.h"

#include "engine/core/Node.h"
#include "engine/render/Screen.h"

void ScrapeWord::ShowScrape(bool show) {
    if (engine::Node* n = scrapObj.Get()) n->SetActive(show);
    if (engine::Node* n = helpObj.Get()) n->SetActive(!show);
}

void ScrapeWord::LateUpdate() {
    const engine::Camera* camera = scrapeCamera.Get();
    if (!camera) return;
    // The scenery pictures are one unit high; the view is two half-heights high and as wide as
    // the window's shape makes it.
    const float height = 2 * camera->OrthographicSize();
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const float side = height * (aspect > 1 ? aspect : 1);
    for (const engine::NodeRef& ref : {scrapObj, helpObj})
        if (engine::Node* scenery = ref.Get()) {
            const engine::Vec3 at = camera->GetNode().Position();
            scenery->SetPosition({at.x, at.y, scenery->Position().z});
            scenery->SetLocalScale({side, height, 1});
        }
}
