/*
 * Checks how the identity configuration is read through RealNameConfig, both from damaged files
 * and from the shipped china profile. For the damaged cases, Configure builds a private copy of
 * the baked profile without rnjax.bytes and points the engine at it. The test body then puts the
 * case's own file there, and this has to happen before RealNameConfig is called. The shipped case
 * leaves the asset folder as it is and only chooses the profile.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "common/common_agent.h"
#include "common/config/build_settings.h"
#include "common/crypto/text_ciphers.h"
#include "engine/device/files.h"
#include "identity/config/real_name_config.h"
#include "identity/config/real_name_config_manager.h"
#include "support/engine_test.h"

using namespace Quorvane;
using OstraRealName::Config::RealNameConfigManager::RealNameConfig;

namespace {

// The china profile as baked, with its identity configuration replaced, or taken away when it is empty.
struct ChannelFile {
    const char* name;
    std::string json;  // enciphered as the bake does
    std::string raw;   // written as it stands
    // How many errors the case must log, handed to ExpectErrors before the configuration is read.
    int errors;
};

class IdentityConfiguration : public EngineTest, public testing::WithParamInterface<ChannelFile> {
protected:
    void Configure(Engine::Runtime::Options& options) override {
        // Taken before AssetFolder is redirected below; read afterwards, it would point at the
        // copy that is still to be filled.
        const std::filesystem::path baked = options.Device.AssetFolder + "/profiles/china";
        profile = DataFolder + "/assets/profiles/china";
        std::filesystem::create_directories(profile);
        for (const auto& file : std::filesystem::directory_iterator(baked))
            if (file.path().filename() != "rnjax.bytes") std::filesystem::copy(file.path(), profile);
        options.Device.AssetFolder = DataFolder + "/assets";
        options.Device.Profile = "china";
    }

    // Uses json when it is not empty, else raw. A json case is enciphered with the key from the
    // current build settings, so its fault lies in the content and not in the cipher.
    void WriteChannelFile() {
        std::string bytes = GetParam().raw;
        if (!GetParam().json.empty()) {
            const std::string key = Common::BuildSettings::Current().ScrambledKey("RealNameConfigKey");
            bytes = Utils::DESCrypt::Instance().Encrypt(GetParam().json, key, "");
        }
        // With json and raw both empty nothing is written, and as Configure left the file out of
        // the copy, it is truly missing.
        if (!bytes.empty()) Engine::Files::Write(profile + "/rnjax.bytes", bytes);
    }

    std::string profile;
};

}  // namespace

// A configuration that is missing or damaged, or that has no usable row for the channel, is logged, and the default
// record takes its place: the menu still starts.
TEST_P(IdentityConfiguration, FallsBackToTheDefaultRecord) {
    OstraCommon::Util::CommonAgent::Init("");
    WriteChannelFile();
    ExpectErrors(GetParam().errors);
    const auto record = RealNameConfig();
    // Stops here on null, since the checks below dereference the record.
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->IsOpenRealNameTotalFunction);
    EXPECT_TRUE(record->ChildrenPlayDayLimit.empty());
}

// Only the text that is no cipher text logs two errors. The index cases have a single row, so 0 is
// the one valid index: 3 lies past the end and -1 before the start. NullRow has a valid index, but
// the row it leads to holds null.
INSTANTIATE_TEST_SUITE_P(
    Identity, IdentityConfiguration,
    testing::Values(ChannelFile{"Missing", "", "", 1}, ChannelFile{"NotEnciphered", "", "not a cipher text at all", 2},
                    ChannelFile{"NotJson", "{\"Channel2OstraRealNameConfigIndex\":", "", 1},
                    ChannelFile{"IndexPastTheRows",
                                R"({"Channel2OstraRealNameConfigIndex":{"china":3},"OstraRealNameConfigs":[{}]})", "",
                                1},
                    ChannelFile{"NegativeIndex",
                                R"({"Channel2OstraRealNameConfigIndex":{"china":-1},"OstraRealNameConfigs":[{}]})", "",
                                1},
                    ChannelFile{"NullRow",
                                R"({"Channel2OstraRealNameConfigIndex":{"china":0},)"
                                R"("OstraRealNameConfigs":[{"RealNameConfig":null}]})",
                                "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped configuration of the china profile, as the content notes describe it.
class ChinaConfiguration : public EngineTest {
protected:
    void Configure(Engine::Runtime::Options& options) override { options.Device.Profile = "china"; }
};

TEST_F(ChinaConfiguration, HoldsTheMinorsHourAndTheLimits) {
    OstraCommon::Util::CommonAgent::Init("");
    const auto& config = *RealNameConfig();
    using RealName::IdentifyType;
    using RealName::RealNameVerifyType;
    EXPECT_TRUE(config.IsOpenRealNameTotalFunction);
    EXPECT_TRUE(config.IsOpenPlayTimeAddition);
    EXPECT_TRUE(config.IsAdditionForceQuit);
    EXPECT_EQ(config.AdditionGotoSceneName, "");
    EXPECT_EQ(config.RealNameVerifyType, RealNameVerifyType::ServerCheck);
    EXPECT_EQ(config.SupportIdentifyType, IdentifyType::IdCard);
    EXPECT_EQ(config.LocalCheckThreshold.Limit, 5);

    // Friday, Saturday and Sunday, 20:00 to 21:00, for every age below 18.
    std::vector<int> days;
    for (const auto& row : config.ChildrenPlayDayLimit) {
        // Collected rather than compared by position, so the order of the rows in the file doesn't
        // matter.
        days.push_back(static_cast<int>(row.Day));
        EXPECT_EQ(row.LowestAge, 0);
        EXPECT_EQ(row.AgeBound, 18);
        EXPECT_EQ(row.FirstHour, 20);
        EXPECT_EQ(row.HourBound, 21);
        EXPECT_TRUE(row.DayApplies);
    }
    // Days count from Sunday as 0, so these are Friday, Saturday and Sunday. A missing or repeated
    // day fails too.
    EXPECT_THAT(days, testing::UnorderedElementsAre(5, 6, 0));
    // Ends the test on a wrong size, because the lines below index up to row 2.
    ASSERT_EQ(config.ChildrenPurchaseLimit.size(), 3u);
    EXPECT_EQ(config.ChildrenPurchaseLimit[1].SingleLimit, 50);
    EXPECT_EQ(config.ChildrenPurchaseLimit[2].MonthlyLimit, 400);
}
