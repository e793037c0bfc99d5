#include <gmock/gmock.h>

#include <cstdlib>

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
