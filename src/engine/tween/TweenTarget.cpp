/*
 * Builds node targets and answers whether a target still lives.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/Node.h"

namespace engine {

TweenTarget::TweenTarget(const Node& node) : TweenTarget(node.Ref()) {}

// key is declared before node, so ref.Get() runs before ref is moved from.
TweenTarget::TweenTarget(NodeRef ref) : key(ref.Get()), node(std::move(ref)) {}

bool TweenTarget::Alive() const {
    if (!key) return true;
    if (probe) return probe();
    return node.Get() != nullptr;
}

}  // namespace engine
