#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/device/files.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;

using Bake = EngineTest;

TEST_F(Bake, NamesTheFileAndTheMistake) {
    struct Case {
        const char *Command, *Source, *Complaint;
    };
    for (const Case& test : {
             Case{"atlas", R"(<svg><symbol id="a" viewBox="0 0 8 8"></svg>)", "line 1"},
             Case{"atlas", R"(<svg><symbol id="a"/></svg>)", "viewBox"},
             Case{"atlas", R"(<svg><symbol id="a" viewBox="0 0 8 8"><use href="#b"/></symbol></svg>)",
                  R"("#b" is used)"},
             Case{"effects", "a: synth 0.1 sine 440\na: synth 0.1 sine 880", R"(the sound "a" is also defined)"},
             Case{"effects", "a: no-such-effect", "sox"},
         }) {
        Files::Write(DataFolder + "/source", test.Source);
        const std::string command = fmt::format("cd '{}' && '{}/../tessimar-bake' {} out source 2>complaint",
                                                DataFolder, Device::Info().AssetFolder, test.Command);
        EXPECT_NE(std::system(command.c_str()), 0) << test.Source;
        EXPECT_THAT(*Files::Read(DataFolder + "/complaint"),
                    testing::AllOf(HasSubstr("source"), HasSubstr(test.Complaint)));
    }
}

// Effects are 16-bit PCM: the loudest peaks stay under -3 dBFS, and the ball, heard thousands of times, is the softest.
TEST_F(Bake, EffectsLeaveHeadroomAndTheBallIsTheSoftest) {
    std::map<std::string, float> peaks;
    for (const std::string& path : Files::List(Device::Info().AssetFolder + "/Audio/SFX")) {
        const std::string wave = Files::Read(path, Files::LargestAsset).value();
        const std::size_t data = wave.find("data");
        ASSERT_NE(data, std::string::npos) << path;
        int loudest = 1;
        for (std::size_t at = data + 8; at + 1 < wave.size(); at += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(wave[at]) |
                                                          static_cast<unsigned char>(wave[at + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        const std::string name = path.substr(path.rfind('/') + 1);
        peaks[name.substr(0, name.rfind('.'))] = 20 * std::log10(static_cast<float>(loudest) / 32768);
    }
    ASSERT_GT(peaks.size(), 30u);
    const float ball = peaks.at("sfx_movement_footsteps5");
    for (const auto& [name, peak] : peaks) {
        EXPECT_LT(peak, -3.5f) << name;
        EXPECT_GT(peak, -20.f) << name << " is too soft to hear";
        if (name != "sfx_movement_footsteps5") {
            EXPECT_GT(peak, ball) << name;
        }
    }
}
