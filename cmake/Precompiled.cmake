# Most files pull in the same standard and library headers; parsing them once per target instead
# of once per file takes about a third off a cold build (what CI on a small machine pays).
option(KELPMOOR_PCH "Precompile the headers nearly every file includes" ON)

set(KELPMOOR_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <random> <set> <sstream> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <variant> <vector> <fmt/format.h>)

function(kelpmoor_precompiled target)
  if(KELPMOOR_PCH)
    target_precompile_headers(${target} PRIVATE ${KELPMOOR_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
