// The configuration tables' text format and every table's parser: any bytes give records or
// one error naming a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/ConfigTables.h"
#include "tables/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const TableLine& line : SplitTableText(text)) {
        TableRow row("fuzz", line);
        for (std::size_t c = 0; c < row.FieldCount() + 1; ++c) {
            row.Int(c);
            row.IntBeforeUnderscore(c);
            row.Float(c);
        }
    }
    ParseConfig(text, "csv/Config");
    ParseFishConfig(text, "csv/FishConfig");
    ParseCustomerConfig(text, "csv/CustomerConfig");
    ParseKnifeConfig(text, "csv/KnifeConfig");
    ParseRodConfig(text, "csv/RodConfig");
    ParseHookConfig(text, "csv/HookConfig");
    ParseHookMatConfig(text, "csv/HookMatConfig");
    ParseStarRewardConfig(text, "csv/StarRewardConfig");
    ParsePropConfig(text, "csv/PropConfig");
    BareLineFeedError(text, "fuzz").Written();
    return 0;
}
