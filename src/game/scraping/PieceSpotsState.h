#pragma once
// Where the pieces still on a scraping model are, for the driver's "scrape" and "customer"
// fields: a scripted player strokes only the rows that still hold pieces.
#include "engine/platform/Json.h"

class ScrapeItem;
class ScrapeWord;

/// {"pixelsPerUnit": window pixels per world unit of the scraping camera of `space`, "spots":
/// [[x, y], ...] window pixels (origin top-left, y down) of the unbroken pieces still on
/// `model`}; the spots are empty without a model or camera.
engine::Json PieceSpots(const ScrapeItem* model, const ScrapeWord* space);
