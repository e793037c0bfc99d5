#include <gmock/gmock.h>

#include <sys/stat.h>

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
    const char* name;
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
        if (GetParam().where == Place::SetAside) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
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

INSTANTIATE_TEST_SUITE_P(Names, TakenNames,
                         testing::Values(Taken{"FolderAtFile", Obstacle::Folder, Place::File},
                                         Taken{"LinkAtFile", Obstacle::Link, Place::File},
                                         Taken{"PipeAtFile", Obstacle::Pipe, Place::File},
                                         Taken{"SecondLinkAtFile", Obstacle::SecondLink, Place::File},
                                         Taken{"UnremovableAtFile", Obstacle::Unremovable, Place::File},
                                         Taken{"FolderAtTemporary", Obstacle::Folder, Place::Temporary},
                                         Taken{"LinkAtTemporary", Obstacle::Link, Place::Temporary},
                                         Taken{"PipeAtTemporary", Obstacle::Pipe, Place::Temporary},
                                         Taken{"SecondLinkAtTemporary", Obstacle::SecondLink, Place::Temporary},
                                         Taken{"UnremovableAtTemporary", Obstacle::Unremovable, Place::Temporary},
                                         Taken{"FolderAtSetAside", Obstacle::Folder, Place::SetAside},
                                         Taken{"LinkAtSetAside", Obstacle::Link, Place::SetAside},
                                         Taken{"PipeAtSetAside", Obstacle::Pipe, Place::SetAside},
                                         Taken{"SecondLinkAtSetAside", Obstacle::SecondLink, Place::SetAside},
                                         Taken{"UnremovableAtSetAside", Obstacle::Unremovable, Place::SetAside},
                                         Taken{"FolderAtFolder", Obstacle::Folder, Place::Folder},
                                         Taken{"LinkAtFolder", Obstacle::Link, Place::Folder},
                                         Taken{"PipeAtFolder", Obstacle::Pipe, Place::Folder},
                                         Taken{"SecondLinkAtFolder", Obstacle::SecondLink, Place::Folder},
                                         Taken{"UnremovableAtFolder", Obstacle::Unremovable, Place::Folder}),
                         [](const auto& info) { return std::string(info.param.name); });
