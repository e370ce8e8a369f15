#pragma once
// The catch result, opened when a cast's hook is back at the rod tip: the deepest depth, then
// one row per species caught in the cast (new species first, each with the "NEW" mark), one
// every 0.1 s, and the close button once every row is in. Closing pays the money of the
// debris rows, once per row whatever its count. Reads the catch of FishingLogic::Instance.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"
#include "tables/IFishConfig.h"
#include "ui/ViewBase.h"

class ResultView : public SceneSingleton<ResultView, ViewBase> {
public:
    /// Scaled seconds: before the first row, between rows, and before the close button of an
    /// empty catch.
    static constexpr float FirstRowDelay = 0.4f;
    static constexpr float RowSpacing = 0.1f;
    static constexpr float EmptyDelay = 1.0f;

    /// Shown when something was caught.
    engine::NodeRef panelGet;
    /// Shown when nothing was caught.
    engine::NodeRef panelNo;
    /// The row template (a ResultItem): stays inactive; rows are made beside it, under its parent.
    engine::NodeRef item;
    /// The close button; hidden until every row is shown.
    engine::NodeRef btnOK;
    /// The depth line (rich text).
    engine::ComponentRef<engine::Text> tMaxDepth;
    /// Rows of the current showing, in the order they appeared.
    std::vector<engine::NodeRef> objs;
    /// Species of the debris rows of the current showing, not yet paid.
    std::vector<IFishConfig> debris;
    /// "More below" under the list, shown while rows wait below its bottom edge.
    engine::NodeRef moreCue;
    /// Height of a row in the list: as many as its height holds show without scrolling.
    float rowHeight = 136;

    /// Makes a new row like `item` under `parent` (inactive, unfilled); set by the builder.
    std::function<engine::Node&(engine::Node& parent)> makeItem;
    /// Advances the tutorial guide when it stands at step `index` (1 here: something was
    /// caught). Bound by the scene; nothing happens while it is empty.
    std::function<void(int index)> touristSetIndex;

    void Awake() override;
    /// Shows the "more" cue while the list holds more rows than it shows and is not at its end.
    void LateUpdate() override;

    /// Shows the view at once and lists the catch of the cast that just ended; a showing still
    /// listing rows is dropped.
    void Show();
    /// Hides at once, paying nothing.
    void Hide();
    /// The close button: Calculate, then hides at once; the debris money flies to the money
    /// counter as coins.
    void ClickClose();
    /// Adds the `cash` of every debris row to the money and saves, then forgets those rows, so
    /// a second close pays nothing.
    void Calculate();

private:
    engine::Routine Init();
    /// Window points the payment's coins leave from: the money of the debris rows in view.
    std::vector<engine::Vec2> CoinSources() const;
    /// Adds one filled row for `count` catches of species `id`; false when the species has no
    /// record (logged by the lookup).
    bool AddRow(int id, int count, bool isNew, int bestId);
    /// The species of the cast that gets the large card: most stars, then most cash.
    static int BestCatch(const std::map<int, int>& fresh, const std::map<int, int>& known);

    engine::RoutineId initRoutine = 0;
};
