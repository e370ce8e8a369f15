// The balance simulator plays the real game: the same seed gives the same days, a player who
// never scrapes earns nothing from customers, and changed tables change the outcome.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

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
    fs::copy(fs::path(KELPMOOR_SOURCE_DIR) / "assets" / "csv", tables);
    // Customers pay ten times as much.
    std::string text = Read(tables / "CustomerConfig.txt");
    std::ostringstream out;
    std::istringstream lines(text);
    bool header = true;
    for (std::string line; std::getline(lines, line);) {
        if (!header && line.size() > 1) {
            std::vector<std::string> f;
            std::istringstream cells(line);
            for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
            f[5] = std::to_string(std::stoi(f[5]) * 10);
            line.clear();
            for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        }
        header = false;
        out << line << "\n";
    }
    std::ofstream(tables / "CustomerConfig.txt", std::ios::binary) << out.str();
    const std::string shipped = Run("", "shipped");
    const std::string rich = Run("--tables '" + tables.string() + "'", "rich");
    EXPECT_GT(std::stoi(LastField(rich, 3)), std::stoi(LastField(shipped, 3))) << shipped << rich;
}

}  // namespace
