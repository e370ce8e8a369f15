/*
 * With `ratio` 10 the lines sit at local y -10, -20, -30; swapping an entry at the same count and
 * spacing moves nothing.
 */
#include "fishing/DeapLines.h"
#include "engine/core/Node.h"

void DeapLines::EditorUpdate() {
    const int count = static_cast<int>(lines.size());
    if (count == 0 || (ratio == _ratio && count == lineCount)) return;
    _ratio = ratio;
    lineCount = count;
    for (int i = 0; i < count; ++i)
        if (engine::Node* line = lines[static_cast<std::size_t>(i)].Get())
            line->SetLocalPosition({0, -ratio * static_cast<float>(i + 1), 0});
}
