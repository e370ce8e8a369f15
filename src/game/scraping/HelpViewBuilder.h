#pragma once
// Builds the barnacle screen as the main scene lays it out on the 1920x1080 reference canvas.
namespace engine {
class Node;
}

/// "HelpView", a root of the scene of `canvas` (the popups' canvas) with a canvas of its own
/// just below that one, content hidden:
///   content/helpArea (the press-and-drag area behind everything), content/info (textName,
///   textBarnacle, the finish button "ClickClose_done"), content/slider, content/TipObj,
///   content/ClickClose.
/// `scrapeParent` is where the scraping scene space is put while the screen is open (the
/// scraping screen uses the same place; the two are never open together).
engine::Node& BuildHelpView(engine::Node& canvas, engine::Node& scrapeParent);
