#pragma once

/// Adds the driver's state field "album": tab (1 to 4, 0 closed), listed (species ids of the
/// tab in display order, with unlocked), stars (album stars), boxes (id, condition, opened,
/// reached, and x: the box's place along the bar from -0.5 to 0.5), claim (enabled, label)
/// and the collection line. Null without an album.
void RegisterAlbumState();
