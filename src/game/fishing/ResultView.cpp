/*
 * Runs one showing of the catch result, from listing to payment. Show restarts the Init routine,
 * which clears the last showing, copies the catch from FishingLogic and adds rows through AddRow
 * with pauses between them. AddRow fills `objs` with the rows and `debris` with the records to
 * pay. ClickClose reads both, `objs` for where the coins start and `debris` for the sum, before
 * Calculate pays and empties `debris`. LateUpdate keeps the cue for further rows current.
 */
#include "fishing/ResultView.h"

#include <string>

#include <fmt/format.h>

#include "economy/CoinFlight.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetLayout.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultItem.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"
#include "ui/DisplaySettings.h"
#include "ui/PopupFit.h"

namespace {

void SetShown(const engine::NodeRef& ref, bool shown) {
    if (auto* node = ref.Get()) node->SetActive(shown);
}

std::string DepthLine(float maxDepth) {
    const std::string caption = LocalInit::Instance ? LocalInit::Instance->Get("maxdepth") : std::string();
    // The cast to int drops the fraction, so 37.9 shows as 37.
    return fmt::format("{}: <color={}>{}</color> m", caption, DisplaySettings::Single().DepthOnDark(),
                       static_cast<int>(maxDepth));
}

}  // namespace

void ResultView::Awake() { Publish(); }

void ResultView::Show() {
    SetShown(item, false);
    // The panel shows at once; a shrink cut short elsewhere must not leave it small.
    if (auto* panel = anim.Get()) {
        const float rest = PopupFit::Rest(*panel);
        panel->SetLocalScale({rest, rest, 1});
    }
    ShowWithoutAnim();
    // Stopped first, or an earlier listing still waiting between rows would go on adding its rows
    // to the new showing.
    StopCoroutine(initRoutine);
    initRoutine = StartCoroutine(Init());
}

void ResultView::Hide() { HideWithoutAnim(); }

void ResultView::ClickClose() {
    int sum = 0;
    // Summed here because Calculate empties `debris`; Hold and Fly both get this same amount.
    for (const auto& record : debris) sum += record.cash;
    // Taken before the panel hides: the coins leave from the debris rows' money.
    const std::vector<engine::Vec2> from = CoinSources();
    CoinFlight::Hold(sum);
    Calculate();
    HideWithoutAnim();
    if (CoinFlight* flight = CoinFlight::Instance) flight->Fly(from, sum);
}

std::vector<engine::Vec2> ResultView::CoinSources() const {
    std::vector<engine::Vec2> points;
    engine::Node* panel = anim.Get();
    const auto box = panel ? engine::WidgetLayout::Of(*panel) : std::nullopt;
    for (const auto& ref : objs) {
        engine::Node* row = ref.Get();
        const auto* filler = row ? row->GetComponent<ResultItem>() : nullptr;
        const engine::Text* money = filler ? filler->moneyLabel.Get() : nullptr;
        // RefreshUI hides the money's parent for species other than debris, so this check leaves
        // the debris rows.
        if (!money || !money->GetNode().ActiveInHierarchy()) continue;
        const auto at = engine::WidgetLayout::ScreenCenter(money->GetNode());
        // A row scrolled out of the list sends its coins from the panel's middle.
        if (at && box && box->ScreenBounds().Contains(*at)) points.push_back(*at);
    }
    // Reached when no debris row is in view, and also when the panel has no layout box, since each
    // row's point is tested against it.
    if (points.empty() && panel)
        if (const auto centre = engine::WidgetLayout::ScreenCenter(*panel)) points.push_back(*centre);
    return points;
}

void ResultView::Calculate() {
    int sum = 0;
    // One record per row, not per catch: rows paying 10 and 25 add 35 even when the first was
    // caught three times.
    for (const auto& record : debris) sum += record.cash;
    debris.clear();
    if (sum == 0) return;
    GameData::Single().AddMoney(sum);
    // Kept at once: nothing else saves before the next cast.
    GameData::Single().SaveData();
}

engine::Routine ResultView::Init() {
    // Hidden for the whole listing, so the button cannot close the view before the last debris row
    // is in the sum.
    SetShown(btnOK, false);
    for (auto& row : objs) {
        engine::Node* node = row.Get();
        if (!node) continue;
        engine::World::Get().Destroy(*node);
    }
    objs.clear();
    // Debris left unpaid by the last showing, as after Hide, is forgotten here.
    debris.clear();
    if (auto* cue = moreCue.Get()) cue->SetActive(false);

    const FishingLogic* logic = FishingLogic::Instance;
    if (auto* label = tMaxDepth.Get()) label->SetText(DepthLine(logic ? logic->maxDepth : 0));

    if (!logic || (logic->captureFishNew.empty() && logic->captureFish.empty())) {
        SetShown(panelNo, true);
        SetShown(panelGet, false);
        co_await engine::WaitForSeconds{EmptyDelay};
        SetShown(btnOK, true);
        co_return;
    }

    if (touristSetIndex) touristSetIndex(1);
    SetShown(panelNo, false);
    SetShown(panelGet, true);
    co_await engine::WaitForSeconds{FirstRowDelay};

    // Copies: the catch maps belong to the cast controller.
    const auto fresh = logic->captureFishNew;
    const auto known = logic->captureFish;
    // Chosen over both maps before the first row, since each AddRow must know whether its card is
    // the best.
    const int best = BestCatch(fresh, known);
    for (const auto& [id, count] : fresh)
        if (AddRow(id, count, true, best)) co_await engine::WaitForSeconds{RowSpacing};
    for (const auto& [id, count] : known)
        if (AddRow(id, count, false, best)) co_await engine::WaitForSeconds{RowSpacing};
    SetShown(btnOK, true);
}

int ResultView::BestCatch(const std::map<int, int>& fresh, const std::map<int, int>& known) {
    const ConfigInit* config = ConfigInit::Instance;
    // Stays 0 when no species caught has a record.
    int best = 0;
    const IFishConfig* bestRecord = nullptr;
    for (const auto* map : {&fresh, &known})
        for (const auto& [id, count] : *map) {
            const IFishConfig* record = config ? config->GetFishConfigData(id) : nullptr;
            if (!record) continue;
            // Four stars with cash 50 beat three stars with cash 90; at equal stars the higher
            // cash wins. A full tie keeps the one met first, so new species go before known ones
            // and, within a map, lower ids before higher.
            if (!bestRecord || record->star > bestRecord->star ||
                (record->star == bestRecord->star && record->cash > bestRecord->cash)) {
                bestRecord = record;
                best = id;
            }
        }
    return best;
}

void ResultView::LateUpdate() {
    engine::Node* cue = moreCue.Get();
    const engine::Node* templateNode = item.Get();
    const engine::Node* rows = templateNode ? templateNode->Parent() : nullptr;
    auto* scroll = rows ? rows->GetComponentInParent<engine::ScrollRect>() : nullptr;
    // A hidden list shows no cue; the first frame it shows sets it again.
    if (!cue || !scroll || !scroll->GetNode().ActiveInHierarchy()) return;
    bool more = false;
    if (objs.size() > 1 && scroll->VerticalNormalizedPosition() > 0.02f) {
        // A panel reflowed for a small screen holds fewer rows.
        const auto placed = engine::WidgetLayout::Of(scroll->GetNode());
        // A list 600 high with rows of 136 fits 4 (4.4 cut down), so a fifth row brings the cue.
        // Without a layout or a row height this is 0, and two rows already count as more.
        const int inView = placed && rowHeight > 0 ? static_cast<int>(placed->Size().y / rowHeight) : 0;
        more = static_cast<int>(objs.size()) > inView;
    }
    if (cue->ActiveSelf() != more) cue->SetActive(more);
}

bool ResultView::AddRow(int id, int count, bool isNew, int bestId) {
    engine::Node* templateNode = item.Get();
    engine::Node* parent = templateNode ? templateNode->Parent() : nullptr;
    const IFishConfig* record = ConfigInit::Instance ? ConfigInit::Instance->GetFishConfigData(id) : nullptr;
    // Checked before anything is made: a false return leaves no row behind, and Init then skips
    // the pause.
    if (!parent || !makeItem || !record) return false;

    engine::Node& row = makeItem(*parent);
    // The size is read before the push, so names count from item_0.
    row.SetName(fmt::format("item_{}", objs.size()));
    row.SetActive(true);
    objs.push_back(row.Ref());
    if (auto* filler = row.GetComponent<ResultItem>()) {
        filler->RefreshUI(*record, count, isNew);
        if (id == bestId) filler->SetBest();
    }
    if (record->type == static_cast<int>(GameConfig::FishType::Debris)) debris.push_back(*record);
    // The list stays at its top, where the new species and the best catch are; the cue says
    // when more rows wait below.
    if (objs.size() == 1)
        if (auto* scroll = parent->GetComponentInParent<engine::ScrollRect>()) scroll->ScrollToTop();
    return true;
}
