/*
 * Turns a folder of manifests into asset files. Generate loads all entries, checks each one and
 * only then renders and writes, so a line that fails a check stops the run before any output.
 * ParallelFor spreads the rendering over threads, whose workers share one index counter and one
 * slot for the first exception; the loaded entries are only read at that stage.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "PictureRenderer.h"
#include "SoundRecipes.h"
#include "WavFile.h"

namespace assetgen {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// Covers what the parser leaves open: whether the recipe exists and takes a length. Generate needs
// this to have run, because its jobs dereference FindRecipe's result without a null test.
void CheckSound(const SoundEntry& entry) {
    const SoundRecipe* recipe = FindRecipe(entry.recipe);
    if (!recipe) throw ManifestError(entry.origin, "unknown synth recipe '" + entry.recipe + "'");
    if (recipe->loops && entry.seconds) {
        throw ManifestError(entry.origin, "recipe '" + entry.recipe + "' is a loop of fixed length; drop seconds=");
    }
}

// Runs job(i) for i in [0, count) on up to `threads` threads; rethrows the first failure.
template <typename Job>
void ParallelFor(std::size_t count, int threads, Job job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // next++ hands out each index once, so no two workers run the same job. A failure sets the
        // counter to count, which stops further fetches while jobs already running still finish.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::thread> pool;
    // The count starts at 1 because the caller works too: threads = 2 adds one thread, and 0 or a
    // negative value leaves all jobs to the caller.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    worker();
    // The workers hold references to these locals, so they must be joined before the rethrow;
    // after that, failure can be read without the lock.
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

Manifests LoadManifests(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir)) throw std::runtime_error("no manifest folder " + dir.string());
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
        if (item.is_regular_file() && item.path().extension() == ".txt") files.push_back(item.path());
    }
    // Directory order is unspecified; sorting fixes which of two duplicate lines is reported as
    // the later one.
    std::sort(files.begin(), files.end());
    Manifests all;
    // One map serves both kinds, so a sound and a picture cannot share a key.
    std::map<std::string, Origin> seen;
    auto claim = [&seen](const std::string& key, const Origin& origin) {
        auto [it, fresh] = seen.emplace(key, origin);
        if (!fresh)
            throw ManifestError(origin, "resource key '" + key + "' already listed at " + it->second.Describe());
    };
    for (const auto& file : files) {
        std::string text = ReadText(file);
        std::string shown = file.string();
        if (file.filename() == kSoundManifest) {
            for (auto& entry : ParseSoundManifest(text, shown)) {
                claim(entry.key, entry.origin);
                all.sounds.push_back(std::move(entry));
            }
        } else {
            for (auto& entry : ParsePictureManifest(text, shown)) {
                claim(entry.key, entry.origin);
                all.pictures.push_back(std::move(entry));
            }
        }
    }
    return all;
}

int Generate(const GenerateOptions& options) {
    Manifests all = LoadManifests(options.manifestDir);
    for (const auto& entry : all.pictures) CheckPicture(entry, options.artDir);
    for (const auto& entry : all.sounds) CheckSound(entry);

    // Sounds are few and long, pictures many and short: one shared queue keeps both cores busy.
    std::size_t total = all.sounds.size() + all.pictures.size();
    // Indices below sounds.size() are sounds, the rest pictures: with 3 sounds and 10 pictures, i
    // = 2 is the last sound, i = 3 is pictures[0] and i = 12 is pictures[9].
    ParallelFor(total, options.threads, [&](std::size_t i) {
        if (i < all.sounds.size()) {
            const SoundEntry& entry = all.sounds[i];
            Buffer sound = RenderSound(*FindRecipe(entry.recipe), entry.seconds);
            WriteWav(options.assetsRoot / (entry.key + ".wav"), ToPcm16(sound), kSampleRate);
        } else {
            const PictureEntry& entry = all.pictures[i - all.sounds.size()];
            Surface picture = RenderPicture(entry, options.artDir);
            WritePng(picture.get(), options.assetsRoot / (entry.key + ".png"));
        }
    });
    return static_cast<int>(total);
}

}  // namespace assetgen
