#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "core/save/security_tool.h"
#include "engine/device/files.h"
#include "identity/identity_game.h"
#include "support/obstacles.h"

namespace fs = std::filesystem;

namespace {

// Where it lies: at the file, at the name the file is written under first (for the analytics, which add to their
// file, the name a full file makes way to), at the name the file is set aside under, or at the folder of the
// identity records, which the game makes as it first writes them.
enum class Place { File, Temporary, SetAside, Folder };

struct Taken {
    Obstacle what;
    Place where;
};

class TakenNames : public IdentityGame, public testing::WithParamInterface<Taken> {
protected:
    void Configure(Drive::Options& options) override {
        IdentityGame::Configure(options);
        for (const std::string& path : WrittenFiles()) Obstruct(path);
    }

    static bool IsAddedTo(const std::string& path) { return path.ends_with(".jsonl"); }

    static std::string PlaceOf(const std::string& path) {
        switch (GetParam().where) {
            case Place::File: return path;
            case Place::Temporary: return path + (IsAddedTo(path) ? ".old" : ".tmp");
            case Place::SetAside: return path + ".damaged";
            case Place::Folder: return fs::path(path).parent_path();
        }
        return path;
    }

    std::string Elsewhere(const std::string& path) const {
        return Folder + "/elsewhere/" + fs::path(path).parent_path().filename().string() + "-" +
               fs::path(path).filename().string();
    }

    void Obstruct(const std::string& path) {
        if (GetParam().where == Place::Folder && path.find("/RealName/") == std::string::npos) return;
        const std::string at = PlaceOf(path);
        Plant(GetParam().what, at, Elsewhere(at));
        // For the set-aside name to be wanted, the file itself can't be read; for the older name of the analytics to
        // be wanted, their file is full.
        if (GetParam().where == Place::SetAside) PlantPipe(path);
        if (GetParam().where == Place::Temporary && IsAddedTo(path)) {
            std::ofstream full(path);
            for (std::size_t size = 0; size < (1 << 20) - 8; size += 3) full << "{}\n";
        }
    }

    // Read as the game reads it, each line of the analytics on its own.
    static bool ReadsBackWhole(const std::string& path) {
        const std::optional<std::string> text = Engine::Files::Read(path, 1 << 20);
        if (!text) return false;
        if (IsAddedTo(path)) {
            std::istringstream lines(*text);
            for (std::string line; std::getline(lines, line);)
                if (!nlohmann::json::accept(line)) return false;
            return text->ends_with('\n');
        }
        if (path.ends_with("D.json") || path.ends_with("S.json"))
            return nlohmann::json::accept(Tessimar::SecurityTool::GetInstance().RijndaelDecrypt(*text));
        return nlohmann::json::accept(*text);
    }
};

}  // namespace

// Every file the game writes is written, whatever held its name, its temporary's or its copy's: what could not be
// removed is set aside, nothing elsewhere is written through a link, and each file reads back whole.
TEST_P(TakenNames, AreSetAsideAndEveryFileIsWrittenWhole) {
    // The files set aside are told first; the notice stands over the identity guide until it is closed.
    Run("allow-errors 2\nuntil /scene == Menu\nwait 3");
    const auto isNoticeShown = [&] {
        try {
            return Object("NoticeWindow")["scale"][0] == 1;
        } catch (const std::runtime_error&) {
            return false;  // there is none
        }
    };
    if (isNoticeShown()) Run("tap NoticeConfirmButton\nwait 1");
    Run(SubmitMinor() + "start 1\nwait 12");
    for (const std::string& path : WrittenFiles()) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "written";
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_TRUE(ReadsBackWhole(path));
        if (GetParam().where == Place::Temporary && !IsAddedTo(path)) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
        }
    }
    for (const auto& entry : fs::directory_iterator(Folder + "/elsewhere"))
        EXPECT_EQ(Engine::Files::Read(entry.path()), NotTheGames) << entry.path();
    EXPECT_THAT(*Engine::Files::Read(Folder + "/internal/analytics.jsonl", 1 << 20),
                testing::HasSubstr(R"("name":"first_active")"));
}

namespace {

// Every obstacle at every place.
std::vector<Taken> EveryTakenName() {
    std::vector<Taken> taken;
    for (const Place where : {Place::File, Place::Temporary, Place::SetAside, Place::Folder})
        for (const Obstacle what : Obstacles) taken.push_back({what, where});
    return taken;
}

// Such as "SecondLinkAtTemporary".
std::string TestName(const Taken& taken) {
    constexpr std::array places{"File", "Temporary", "SetAside", "Folder"};
    return CapitalNameOf(taken.what) + "At" + places.at(static_cast<std::size_t>(taken.where));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Names, TakenNames, testing::ValuesIn(EveryTakenName()),
                         [](const auto& info) { return TestName(info.param); });
