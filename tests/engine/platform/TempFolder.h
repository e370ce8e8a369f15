/*
 * Makes a uniquely named folder on construction and owns it until destruction, so tests can write
 * files without meeting those of another run.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with everything in it at scope end.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpmoor-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path / child; }

private:
    std::filesystem::path path;
};
