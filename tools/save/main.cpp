// kelpmoor-save: read, check and write the game's encrypted save files.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "SaveTool.h"

namespace fs = std::filesystem;

namespace {

// Follows /proc/self/exe to the real program, so a symbolic link to it still finds the assets
// beside the target: /opt/tool/kelpmoor-save gives /opt/tool/assets. If that fails, the folder is
// looked for in the working directory; the error code overload keeps the failure from throwing.
fs::path DefaultAssets() {
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::path("assets") : self.parent_path() / "assets";
}

int Fail(const std::string& message) {
    std::cerr << "kelpmoor-save: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads, checks and writes Kelpmoor save files (gamedata_*.dt) with this build's key."};
    // Exactly one subcommand must be given, which is why the code after import, show and export
    // can assume check. It also lets the subcommands share the variable `file`.
    app.require_subcommand(1);
    std::string file, json, out, assets;

    auto* show = app.add_subcommand("show", "print the record as indented JSON");
    show->add_option("FILE", file, "save file")->required();
    auto* exportCmd = app.add_subcommand("export", "write the record's JSON to OUT (default: standard output)");
    exportCmd->add_option("FILE", file, "save file")->required();
    exportCmd->add_option("-o,--out", out, "JSON file to write");
    auto* importCmd = app.add_subcommand("import", "encrypt the record in JSON into FILE, replacing it atomically");
    importCmd->add_option("JSON", json, "record as JSON")->required();
    importCmd->add_option("FILE", file, "save file to write")->required();
    auto* check = app.add_subcommand("check", "list what the game would have to repair on loading FILE; exit 1 on any");
    check->add_option("FILE", file, "save file")->required();
    check->add_option("--assets", assets, "assets folder with the tables (default: next to this program)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the message. Help ends with 0; CLI11's various error codes
        // all become 2, which keeps usage mistakes apart from the 1 of a failed operation.
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::string error;
    // Import comes first because it writes FILE, which need not exist yet; the other commands all
    // begin by decrypting it.
    if (*importCmd) {
        std::ifstream in(json, std::ios::binary);
        if (!in) return Fail(json + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        if (!SaveTool::Encrypt(text.str(), file, error)) return Fail(json + ": " + error);
        std::cout << "wrote " << file << "\n";
        return 0;
    }
    const auto text = SaveTool::Decrypt(file, error);
    if (!text) return Fail(error);
    if (*show) {
        std::cout << SaveTool::Pretty(*text) << "\n";
        return 0;
    }
    if (*exportCmd) {
        const std::string pretty = SaveTool::Pretty(*text) + "\n";
        if (out.empty()) {
            std::cout << pretty;
            return 0;
        }
        std::ofstream o(out, std::ios::binary);
        // The flush pushes buffered bytes out while the result can still be checked; a full disk
        // noticed only in the destructor would go unreported.
        if (!(o << pretty) || !o.flush()) return Fail(out + ": cannot be written");
        return 0;
    }
    // Only check needs the tables, so the other commands work without an assets folder.
    const auto problems =
        SaveTool::Problems(*text, SaveTool::LimitsFrom(assets.empty() ? DefaultAssets() : fs::path(assets)));
    for (const auto& p : problems) std::cout << file << ": " << p << "\n";
    if (problems.empty()) std::cout << file << ": a sound record\n";
    // Problems give status 1 as Fail does, but they are listed on standard output, while Fail
    // writes to standard error.
    return problems.empty() ? 0 : 1;
}
