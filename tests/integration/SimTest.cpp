// The balance simulator plays the real game: the same seed gives the same days, a player who
// never scrapes earns nothing from customers, changed tables change the outcome, and the player
// spends a long line on depth; tables the game refuses stop the run with the game's reason.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Sim : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kelpmoor-sim-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The CSV of a short run (two sittings: the five casts of one may, for an unlucky seed,
    // bring up too little to earn anything); fails the test when the simulator does.
    std::string Run(const std::string& args, const std::string& name) {
        const fs::path sim = fs::path(KELPMOOR_EXECUTABLE).parent_path() / "kelpmoor-sim";
        const fs::path csv = dir / (name + ".csv"), png = dir / (name + ".png");
        const std::string cmd = "'" + sim.string() + "' --days 1 --sittings 2 " + args + " --csv '" + csv.string() +
                                "' --png '" + png.string() + "' > '" + (dir / (name + ".out")).string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / (name + ".out"));
        EXPECT_TRUE(fs::exists(png));
        return Read(csv);
    }

    // What a run that must fail printed; fails the test when it exits 0.
    std::string RunFailing(const std::string& args) {
        const fs::path sim = fs::path(KELPMOOR_EXECUTABLE).parent_path() / "kelpmoor-sim";
        const fs::path out = dir / "failing.out";
        const std::string cmd = "'" + sim.string() + "' --days 1 " + args + " --csv '" + (dir / "f.csv").string() +
                                "' --png '" + (dir / "f.png").string() + "' > '" + out.string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Read(out);
        return Read(out);
    }

    // Column `column` (0-based) of the last row.
    static std::string LastField(const std::string& csv, int column) {
        std::istringstream lines(csv);
        std::string line, last;
        while (std::getline(lines, line))
            if (!line.empty()) last = line;
        std::istringstream fields(last);
        std::string field;
        for (int i = 0; i <= column && std::getline(fields, field, ','); ++i) {}
        return field;
    }

    // Copies the shipped tables to `tables` and rewrites each row of `name` through `edit`,
    // which gets the row's fields (the header is kept as it is).
    template <typename Edit>
    static void EditTable(const fs::path& tables, const std::string& name, Edit edit) {
        if (!fs::exists(tables)) fs::copy(fs::path(KELPMOOR_SOURCE_DIR) / "assets" / "csv", tables);
        std::istringstream lines(Read(tables / name));
        std::ostringstream out;
        bool header = true;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!header && !line.empty()) {
                std::vector<std::string> f;
                std::istringstream cells(line);
                for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
                edit(f);
                line.clear();
                for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
            }
            header = false;
            out << line << "\r\n";
        }
        std::ofstream(tables / name, std::ios::binary) << out.str();
    }

    fs::path dir;
};

TEST_F(Sim, TheSameSeedPlaysTheSameDays) {
    const std::string first = Run("--seeds 1", "a");
    EXPECT_EQ(first.substr(0, first.find('\n')),
              "seed,day,money,earned,knife,rod,hook,mat,customers,stars,casts,quality");
    EXPECT_EQ(Run("--seeds 1", "b"), first);
    EXPECT_NE(LastField(first, 10), "0") << "the player casts";
}

TEST_F(Sim, APlayerWhoNeverScrapesEarnsNothingFromCustomers) {
    const std::string csv = Run("--skill 0", "lazy");
    EXPECT_EQ(LastField(csv, 3), "0") << csv;
    EXPECT_NE(LastField(Run("--skill 1", "keen"), 3), "0");
}

TEST_F(Sim, ChangedTablesChangeTheOutcome) {
    const fs::path tables = dir / "tables";
    // Customers pay ten times as much.
    EditTable(tables, "CustomerConfig.txt",
              [](std::vector<std::string>& f) { f[5] = std::to_string(std::stoi(f[5]) * 10); });
    const std::string shipped = Run("", "shipped");
    const std::string rich = Run("--tables '" + tables.string() + "'", "rich");
    EXPECT_GT(std::stoi(LastField(rich, 3)), std::stoi(LastField(shipped, 3))) << shipped << rich;
}

// The line counts the hook's path, so a player who steers all the way down ends far above the
// line's length. The only creature in this water lives in the last tenth of every rod's
// (here the deepest) line: the player must dive straight and steer only near the bottom.
TEST_F(Sim, ATableTheGameRefusesStopsTheRunWithTheGamesReasonInTheDesignersFolder) {
    const fs::path tables = dir / "tables";
    EditTable(tables, "RodConfig.txt", [](std::vector<std::string>& f) { f[1] += "x"; });
    const std::string out = RunFailing("--tables '" + tables.string() + "/'");
    EXPECT_NE(out.find((tables / "RodConfig.txt").string() + " line 2 column 2"), std::string::npos) << out;
    EXPECT_NE(out.find("is not an integer"), std::string::npos) << out;
}

TEST_F(Sim, APlayerSpendsALongLineOnDepth) {
    const fs::path tables = dir / "tables";
    EditTable(tables, "RodConfig.txt", [](std::vector<std::string>& f) { f[3] = "8", f[4] = "620"; });
    EditTable(tables, "FishConfig.txt", [](std::vector<std::string>& f) {
        const bool kept = f[0] == "11026";  // golden fish, 5 stars
        if (kept) f[5] = "1", f[10] = "560", f[11] = "600", f[12] = "10";
        f[15] = kept ? "1" : "0";
    });
    const std::string csv = Run("--casts 3 --tables '" + tables.string() + "'", "deep");
    EXPECT_EQ(LastField(csv, 9), "5") << csv;
}

}  // namespace
