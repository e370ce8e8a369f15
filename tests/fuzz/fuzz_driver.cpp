// The driver's line parser: every line gets exactly one answer line, "ok …" or "error: …", or
// none for blanks and comments. The game is told to quit first, so commands that run frames
// return at once and the fuzzer spends its time in the parsing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"

namespace {

engine::DriverHooks Hooks() {
    engine::DriverHooks h;
    h.pointer = [](int, engine::Vec2, engine::PointerPhase) {};
    h.key = [](const std::string& name, bool) { return name == "Space"; };
    h.screenCenter = [](const engine::Node&) -> std::optional<engine::Vec2> { return engine::Vec2{1, 2}; };
    h.text = [](const engine::Node& n) -> std::optional<std::string> { return n.Name(); };
    h.screenshot = [](const std::string&, std::string& error) {
        error = "no screenshots while fuzzing";
        return false;
    };
    return h;
}

bool OneLine(const std::string& answer) {
    return (answer.rfind("ok", 0) == 0 || answer.rfind("error: ", 0) == 0) && answer.find('\n') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static bool built = [] {
        engine::Node& root = world.CreateNode("MainView");
        root.CreateChild("mainPanel").CreateChild("btnOK");
        return true;
    }();
    (void)built;
    engine::Application app({.headless = true, .fixedDt = 1.0f / 60});
    app.Quit(0);
    engine::Driver driver(app, Hooks());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_of("\r\n") != std::string::npos) continue;  // one line at a time, as Run reads them
        if (auto answer = driver.Execute(line); answer && !OneLine(*answer)) std::abort();
    }
    return 0;
}
