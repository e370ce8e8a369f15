#pragma once
// Named physics layers (0..31) and bit masks over them. Layer 0 is "Default" and layer 8 is
// "Wall", so GetMask({"Wall"}) is 256. Names are process-wide project settings.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    /// A mask that selects every layer.
    static constexpr int Everything = ~0;

    /// The layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`; empty when it has none or is outside 0..31.
    static std::string LayerToName(int layer);
    /// The bits of the named layers; an unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names `layer` (0..31), replacing its earlier name; an empty name clears it.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
