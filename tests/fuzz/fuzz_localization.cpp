// The localisation table: header, Base64 cells, UTF-8 texts. Any bytes give maps or one error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TableProblem problem;
    LanguageTable::Parse(text, "localization/language", problem);
    problem.Written();
    LanguageTable::Columns(text);
    return 0;
}
