/*
 * Serves the screens that own a scraping space: they call CreateKnife and Frame when a model is
 * set up, then Follow and WheelZoom from their frame update. Nothing is kept here between calls;
 * the slider's interactable flag is the lock that Frame sets and WheelZoom respects.
 */
#include "scraping/KnifeHosting.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "save/GameData.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeWord.h"
#include "services/ResourceManager.h"
#include "tables/ConfigInit.h"

namespace KnifeHosting {

KnifeMove* CreateKnife(const ScrapeWord& word) {
    const ConfigInit* config = ConfigInit::Instance;
    const IKnifeConfig* record = config ? config->GetKnifeConfigData(GameData::Single().KnifeLevel()) : nullptr;
    if (!record) return nullptr;
    auto knife = ResourceManager::Single().LoadObject(fmt::format("prefab/knife/knife_{}", record->id));
    engine::Node* node = knife ? knife->Instantiate(word.knifeParent.Get()) : nullptr;
    KnifeMove* move = node ? node->GetComponent<KnifeMove>() : nullptr;
    if (move) move->config = *record;
    return move;
}

void Follow(KnifeMove& knife, const ScrapeWord& word) {
    const engine::Camera* camera = word.scrapeCamera.Get();
    if (!camera) return;
    const engine::Vec3 at = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    // The camera's own depth is dropped: the knife has to stay on the z = 0 plane.
    knife.FollowTo({at.x, at.y, 0});
}

void Frame(engine::Camera& camera, const engine::ComponentRef<engine::Slider>& slider, float size, float seconds) {
    // Locked because the slider's handler also sets the camera size and would fight the tween.
    if (engine::Slider* zoom = slider.Get()) zoom->SetInteractable(false);
    engine::Camera* eye = &camera;
    engine::Tweens::To<float>([eye] { return eye->OrthographicSize(); },
                              [eye](float s) { eye->SetOrthographicSize(s); }, size, seconds, engine::RefTo(camera))
        .SetUpdate(true)
        .OnComplete([slider] {
            if (engine::Slider* zoom = slider.Get()) {
                // At 1 the slider stands for exactly the size just reached, so the first touch
                // does not make the camera jump.
                zoom->SetValue(1);
                zoom->SetInteractable(true);
            }
        });
}

void WheelZoom(engine::Slider* slider) {
    const float notches = engine::Input::MouseWheel();
    // One notch up from 1 gives 1 - 0.1 = 0.9, so a framed size of 8 becomes 7.2.
    if (notches != 0 && slider && slider->IsInteractable()) slider->SetValue(slider->Value() - notches * WheelZoomStep);
}

}  // namespace KnifeHosting
