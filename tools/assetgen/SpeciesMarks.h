#pragma once
// Our own patterns over the species pictures, so that species sharing a base picture read as
// different animals at a glance. Positions are fractions of the picture in its final facing
// (the head of a flipped fish on the right). Marks on the body are clipped to the picture's
// own shape; glows go behind it; lures, hammers and sparkles stand out of it.
//
//   bands        three white bands edged in dark brown (clownfish)
//   spots        a scatter of round spots in the accent colour
//   stripes      dark wavy stripes across the back
//   belly        a pale belly
//   photophores  a row of small glowing lights in the accent colour
//   finlets      small accent-coloured finlets along back and belly towards the tail
//   glow         a soft halo in the accent colour behind the picture (rare species)
//   ghost        the picture turned half see-through, with a pale halo
//   lure         a stalk over the head with a glowing bulb in the accent colour
//   hammer       the wide hammer-shaped head of a hammerhead
//   sparkles     four-point sparkles around the picture in the accent colour

#include <cairo.h>

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

/// The mark names PaintMarks knows.
const std::vector<std::string>& MarkNames();

/// Paints `entry.marks` in order over the finished picture on `surface`.
void PaintMarks(cairo_surface_t* surface, const PictureEntry& entry);

}  // namespace assetgen
