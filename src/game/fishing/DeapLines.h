#pragma once
// Lays out the depth marker lines while a scene is assembled: line i (from 0) goes to the local
// position (0, -ratio × (i + 1), 0). It never runs while the game plays; scene builders call
// EditorUpdate after filling `lines`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class DeapLines : public engine::Component {
public:
    /// The marker lines; empty entries are skipped.
    std::vector<engine::NodeRef> lines;
    /// Spacing between two lines, world units.
    float ratio = 10;
    /// The spacing last applied.
    float _ratio = 0;
    /// The number of lines last applied.
    int lineCount = 0;

    /// Places the lines when `ratio` or the number of lines changed since the last call.
    void EditorUpdate();
};
