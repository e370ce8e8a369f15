#pragma once
// Builds the catch result popup as the main scene lays it out.
namespace engine {
class Node;
}

/// "ResultView" under `canvas` (a node with a Canvas, or below one), content hidden: the depth
/// line "tMaxDepth", the list "panelGet" (its scroll content holds the inactive row template
/// "item"; rows appear beside it as "item_0", "item_1", …), the empty-catch panel "panelNo" and
/// the close button "btnOK". The view component is ready when this returns.
engine::Node& BuildResultView(engine::Node& canvas);
