#pragma once
// Where the pieces still on a scraping model are, for the driver's "scrape" and "customer"
// fields: a scripted player strokes only the rows that still hold pieces.
#include <vector>

#include "engine/platform/Json.h"

class FishTileItem;
class ScrapeItem;
class ScrapeWord;

/// {"pixelsPerUnit": window pixels per world unit of the scraping camera of `space`, "spots":
/// [[x, y], ...] window pixels (origin top-left, y down) of the unbroken pieces still on
/// `model`}; the spots are empty without a model or camera.
engine::Json PieceSpots(const ScrapeItem* model, const ScrapeWord* space);
/// The same board from the model's pieces already gathered (a reader that also counts them
/// walks the model once); empty spots without a camera.
engine::Json PieceSpots(const std::vector<FishTileItem*>& pieces, const ScrapeWord* space);
