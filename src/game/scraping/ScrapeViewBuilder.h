#pragma once
// Builds the scraping screen as the main scene lays it out on the 1920x1080 reference canvas.
namespace engine {
class Node;
}

/// "ScrapeView", a root of the scene of `canvas` (the popups' canvas) with a canvas of its own
/// just below that one, content hidden:
///   content/scrapeArea (the press-and-drag area behind everything), content/list (scrollRect,
///   its entries "fishItem_0", "fishItem_1", … beside the inactive template "fishItem"),
///   content/info (textName, textScale, nextBtn with nextBtnText), content/slider,
///   content/TipObj, content/ClickClose.
/// `scrapeParent` is where the scraping scene space is put while the screen is open. The view
/// and its ScrapeControls sit on the root.
engine::Node& BuildScrapeView(engine::Node& canvas, engine::Node& scrapeParent);
