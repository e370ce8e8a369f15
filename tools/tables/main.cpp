// kelpmoor-tables: check the game's tables, or show one as aligned columns.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "TableCheck.h"
#include "TableShow.h"

namespace fs = std::filesystem;

namespace {

// The assets folder next to the executable, as the game finds its own.
fs::path DefaultRoot(const char* argv0) {
    // Falls back to the folder in argv[0] when the link cannot be read; if the program was started
    // by bare name, that leaves a relative "assets".
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    return (ec ? fs::path(argv0).parent_path() : self.parent_path()) / "assets";
}

// Defects go to standard output and their count to standard error, so a pipe receives nothing but
// the defect lines.
int Check(const fs::path& root) {
    const auto defects = CheckTables(root);
    for (const auto& d : defects) std::cout << d.Text() << "\n";
    if (defects.empty()) {
        std::cout << "tables: " << TableNames().size() << " tables and the localisation table are sound\n";
        return 0;
    }
    std::cerr << "tables: " << defects.size() << " defect(s)\n";
    return 1;
}

int Show(const fs::path& root, const std::string& table) {
    const auto& names = TableNames();
    // The name is checked before a path is built from it, so TABLE can only be one of the known
    // names. An unknown one returns 2, like a wrong command line; an unreadable file returns 1.
    if (std::find(names.begin(), names.end(), table) == names.end()) {
        std::cerr << "kelpmoor-tables: unknown table '" << table << "'; one of:";
        for (const auto& n : names) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    const fs::path path = root / "csv" / (table + ".txt");
    // Binary, because ShowTable looks for CR LF to split lines.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "kelpmoor-tables: " << path.string() << " cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::cout << ShowTable(text.str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks Kelpmoor's configuration and localisation tables, or shows one."};
    // Exactly one subcommand must be given. That is why both can share `dir`, and why not being
    // `check` below means `show`.
    app.require_subcommand(1);
    std::string dir;
    auto* check = app.add_subcommand("check", "print every defect as file:line:column: reason; exit 1 on any");
    check->add_option("DIR", dir,
                      "assets folder holding csv/ and localization/, or its csv/ (default: next to this program)");
    std::string table;
    auto* show = app.add_subcommand("show", "print TABLE as aligned columns");
    show->add_option("TABLE", table, "table name, e.g. FishConfig")->required();
    show->add_option("--dir", dir, "assets folder (default: next to this program)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // Help gives 0 and wrong usage 2, leaving 1 for defects or an unreadable table.
        return code == 0 ? 0 : 2;
    }
    // Only a folder the user names may be the csv/ folder itself; the default already ends in
    // "assets".
    const fs::path root = dir.empty() ? DefaultRoot(argv[0]) : TablesRoot(dir);
    if (*check) return Check(root);
    return Show(root, table);
}
