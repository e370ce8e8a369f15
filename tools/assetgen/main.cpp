// assetgen: writes the game's generated pictures and sounds into the build's assets root.
//   assetgen --manifests <dir> --art <fluentui-emoji package dir> --out <assets root> [--stamp <file>]
//            [--species-sheet <png>]
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Generator.h"
#include "SpeciesSheet.h"

// Exits with 2 when the art folder is missing and 1 when generating or drawing the sheet throws,
// so a calling script can tell a setup problem from a failed run.
int main(int argc, char** argv) {
    CLI::App app{"Generates Kelpmoor's pictures and sounds from the manifests"};
    std::filesystem::path manifests, art, out, stamp, sheet;
    int threads = 2;
    app.add_option("--manifests", manifests, "folder of the manifest *.txt files")->required();
    app.add_option("--art", art, "the fluentui-emoji package folder")->required();
    app.add_option("--out", out, "assets root to write into")->required();
    app.add_option("--stamp", stamp, "file touched after a complete run");
    app.add_option("--species-sheet", sheet, "PNG of every species picture side by side");
    app.add_option("--threads", threads, "worker threads")->check(CLI::Range(1, 64));
    // Returns from main on a bad command line and also for --help, so nothing below runs without
    // the three required folders.
    CLI11_PARSE(app, argc, argv);

    std::filesystem::path icons = art / "icons" / "modern";
    if (!std::filesystem::is_directory(icons)) {
        std::cerr << "assetgen: the vector art (npm package fluentui-emoji) is missing at " << art.string()
                  << "; run: bash scripts/setup.sh\n";
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    try {
        int written =
            assetgen::Generate({.manifestDir = manifests, .artDir = icons, .assetsRoot = out, .threads = threads});
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The manifests are loaded here because Generate returns only a count. This comes after
        // the time is taken, so the printed seconds exclude the sheet, but an exception here still
        // prevents the stamp.
        if (!sheet.empty()) assetgen::WriteSpeciesSheet(assetgen::LoadManifests(manifests).pictures, out, sheet);
        std::cout << "assetgen: wrote " << written << " files in " << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    // Reached only when everything above succeeded; a failed run leaves an earlier stamp as it
    // was.
    if (!stamp.empty()) {
        std::ofstream touch(stamp, std::ios::trunc);
        touch << "done\n";
    }
    return 0;
}
