/*
 * Keeps a holder node stocked with the wanted number of spines and fans them outward from its
 * centre. Layout first matches the child nodes to the count, then places them again only if that
 * number or a size setting changed. Start passes the count to the scraping screen, if there is
 * one, so a negative count has to go through Layout first to arrive as 0.
 */
#include "scraping/Thorns.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "scraping/ScrapeHost.h"
#include "services/GameCalls.h"

namespace {

// NaN equals nothing, itself included, so the comparison in Layout fails and the spines are placed
// again.
void Forget(Thorns& t) { t._scale = t._radius = t._centeroffset = std::numeric_limits<float>::quiet_NaN(); }

}  // namespace

void Thorns::Layout() {
    engine::Node* holder = parent.Get();
    if (ci.empty() || !holder) return;
    if (count < 0) count = 0;
    if (holder->ChildCount() != count) {
        // Runs from the last child down, so detaching one leaves the lower indexes valid.
        for (int i = holder->ChildCount() - 1; i >= count; --i) {
            engine::Node* spine = holder->GetChild(i);
            spine->SetParent(nullptr);  // out of the count at once; the node goes at frame end
            engine::World::Get().Destroy(*spine);
        }
        while (holder->ChildCount() < count) {
            engine::Node* spine = engine::Prefabs::Instantiate(ci, holder);
            if (!spine) {
                engine::Log::Error("刺的模板不存在：{}", ci);
                break;
            }
            spine->SetActive(true);
        }
        Forget(*this);
    }
    if (scale == _scale && radius == _radius && centerOffset == _centeroffset) return;
    _scale = scale;
    _radius = radius;
    _centeroffset = centerOffset;
    const int n = holder->ChildCount();
    childCount = n;
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * SpiralStep * engine::Deg2Rad;
        // The square root evens out the density: with 40 spines, radius 2 and offset 0.2, spine 10
        // lies at sqrt(0.25) * 2 + 0.2 = 1.2.
        const float distance = centerOffset + std::sqrt(static_cast<float>(i) / static_cast<float>(n)) * radius;
        // The small step in z gives overlapping spines different depths.
        const engine::Vec3 at{std::cos(angle) * distance, std::sin(angle) * distance,
                              static_cast<float>(i) * 0.0001f - 0.1f};
        engine::Node* spine = holder->GetChild(i);
        spine->SetLocalPosition(at);
        // Up along the position: the angle of the position less the quarter turn of "up".
        spine->SetLocalEulerAngles({0, 0, std::atan2(at.y, at.x) * engine::Rad2Deg - 90});
        spine->SetLocalScale({scale, engine::Random::Range(scale / 2, scale), scale});
    }
}

void Thorns::Start() {
    if (ScrapeHost* host = ScrapeHost::scrapeScreen) host->SetPieceCount(count);
}

void Thorns::ShowTip(const std::string& str) {
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    // tipDelay holds the time of the last toast shown. A refused call leaves it alone, so steady
    // calls still get one through.
    if (now - tipDelay <= TipGap) return;
    GameCalls::Toast(str, TipOffset);
    tipDelay = now;
}
