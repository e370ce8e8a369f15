/*
 * Assembles the inventory popup in code and wires it to its InventoryView. Each column is a
 * scrolling list whose content node holds an inactive template entry, and the same MakeLeft and
 * MakeRight that create the templates are handed to the view as factories. Copies made later
 * therefore match the templates exactly. The view finds a column's parent through its template, so
 * the templates must stay inside the lists.
 */
#include "collection/InventoryViewBuilder.h"

#include <string>

#include "collection/InventoryItem.h"
#include "collection/InventoryView.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayout.h"
#include "localization/LocalRefresh.h"
#include "localization/LocalTxt.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

// Fits the narrowest canvas (4:3 is 1440 units wide at the reference height).
constexpr Vec2 PanelSize{1300, 900};
constexpr Vec2 ColumnSize{580, 620};
// Columns 580 wide centred at 305 either side run from 15 to 595, leaving 30 between them and 55
// to the panel's edge.
constexpr float ColumnX = 305;
constexpr float RightHeight = 120;

// An entry: a card with the picture on the left and the label on the right.
engine::Node& MakeEntry(engine::Node& parent, const std::string& name, float height) {
    engine::World::BuildScope scope;
    // The width of 548 is what the list leaves free: 580 less 12 for the scroll area, less 10 of
    // padding on both sides.
    engine::Node& entry = UiKit::Box(parent, name, {0.5f, 1}, {ColumnSize.x - 32, height});
    entry.SetActive(false);
    UiKit::Card(entry).SetRaycastTarget(false);  // drags between entries reach the list
    auto& item = entry.AddComponent<InventoryItem>();
    engine::Node& iconBox = entry.CreateChild("iconBox");
    auto& rect = iconBox.AddComponent<engine::RectTransform>();
    // Stretched over the left 70% of the entry, so the picture grows when InitUI raises a left
    // entry's height; the negative size insets it by 12 at the sides and 10 above and below.
    rect.SetAnchors({0, 0}, {0.7f, 1});
    rect.SetSizeDelta({-24, -20});
    rect.SetPivot({0.5f, 0.5f});
    auto& icon = UiKit::Picture(iconBox, "Image/ui/unknown");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    icon.GetNode().SetName("icon");
    auto& label = UiKit::Label(UiKit::Box(entry, "count", {1, 0.5f}, {170, 80}, {-16, 0}), "countLabel", "", 48);
    label.SetRaycastTarget(false);
    // RefreshUI reaches the picture and the label only through these two references.
    item.icon = RefTo(icon);
    item.countLabel = RefTo(label);
    return entry;
}

// Starts at the minimum height; InitUI then sets the height that fits the species.
engine::Node& MakeLeft(engine::Node& parent) { return MakeEntry(parent, "leftItem", InventoryView::MinHeight); }
engine::Node& MakeRight(engine::Node& parent) { return MakeEntry(parent, "rightItem", RightHeight); }

// A column: its heading over a sunken scrolling list.
engine::Node& Column(engine::Node& panel, const std::string& name, const std::string& heading, std::string headingKey,
                     float x) {
    // The extra 70 above the well holds the 60 high heading and a gap of 10.
    engine::Node& column = UiKit::Box(panel, name, {0.5f, 0}, {ColumnSize.x, ColumnSize.y + 70}, {x, 50});
    Localise(UiKit::Label(UiKit::Box(column, "heading", {0.5f, 1}, {ColumnSize.x, 60}), "Text", heading, 40),
             std::move(headingKey));
    engine::Node& well = UiKit::Box(column, "well", {0.5f, 0}, ColumnSize);
    UiKit::Card(well, UiKit::WellTint);
    engine::Node& content = UiKit::ScrollList(well, "scroll", {ColumnSize.x - 12, ColumnSize.y - 12}).content;
    content.AddComponent<engine::VerticalLayout>().SetPadding({10, 10, 10, 10});
    return content;
}

}  // namespace

engine::Node& BuildInventoryView(engine::Node& canvas) {
    engine::World::BuildScope scope;
    // The title is left empty because InitUI writes it according to the mode.
    auto parts = UiKit::Popup(canvas, "InventoryView", PanelSize, "");
    auto& view = UiKit::AttachView<InventoryView>(parts);
    engine::Node* title = parts.anim.Find("title/Text");
    // Renamed only after the lookup, which needs the popup's own name "Text".
    title->SetName("titleLabel");
    view.titleLabel = RefTo(*title->GetComponent<engine::Text>());

    engine::Node& left = Column(parts.anim, "left", "鱼", "bag_fish", -ColumnX);
    engine::Node& right = Column(parts.anim, "right", "其他", "bag_other", ColumnX);
    view.leftItem = MakeLeft(left).Ref();
    view.rightItem = MakeRight(right).Ref();
    view.makeLeft = MakeLeft;
    view.makeRight = MakeRight;
    // Hide plays the click itself.
    UiKit::CloseButton(parts.anim, "Hide").onClick.Add([&view] { view.Hide(); });
    // The title is set from code, so a new language needs InitUI to run again; the headings have
    // their own Localise.
    OnLanguageChange(parts.content, [&view] { view.InitUI(); });
    return parts.root;
}
