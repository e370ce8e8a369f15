#pragma once
// How the scene graph tells the physics world that a node with shapes moved, changed layer or
// is going away: only those shapes are brought up to date, so a crowd that holds still costs
// nothing per frame. Engine internal.
namespace engine::detail {

struct ColliderEntry;

/// Queues `first` and the node's shapes after it for the next sync of their physics world.
void ShapesChanged(ColliderEntry* first);
/// The same after the node only moved (or turned or scaled): whether the shapes take part is
/// not read again, since every change to that queues them through ShapesChanged as well.
void ShapesMoved(ColliderEntry* first);

}  // namespace engine::detail
