// The library's set-up with the channel's configuration file, whole or damaged, and the click guard's stored taps.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/common_agent.h"
#include "common/config/build_settings.h"
#include "common/config/common_config.h"
#include "common/config/common_config_manager.h"
#include "common/crypto/primitives.h"
#include "common/crypto/text_ciphers.h"
#include "common/data/concrete_data_file_agent.h"
#include "common/data/data_helper.h"
#include "common/data/json.h"
#include "common/time/frequent_check_util.h"
#include "support/engine_test.h"

using namespace Quorvane;
namespace CommonConfigManager = OstraCommon::Config::CommonConfigManager;

namespace {

// Binary mode keeps the bytes as they are; a file that can't be opened reads as an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The stream is a temporary, closed at the end of the statement, so a read that follows finds the
// whole content.
void WriteWhole(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

// The shipped profile, copied where the test may spoil it.
class ChannelFiles : public EngineTest {
protected:
    void Configure(Engine::Runtime::Options& options) override {
        // Built before the next line replaces the asset folder, or it would point into the still
        // empty copy.
        const std::filesystem::path shipped = std::filesystem::path(options.Device.AssetFolder) / "profiles/china";
        options.Device.AssetFolder = DataFolder + "/assets";
        options.Device.Profile = "china";
        // The copy makes no missing parent folders, so the path must exist first. Without options
        // it takes the files directly in the folder and no deeper ones.
        std::filesystem::create_directories(Profile());
        std::filesystem::copy(shipped, Profile());
    }

    std::filesystem::path Profile() const { return DataFolder + "/assets/profiles/china"; }
    std::filesystem::path File() const { return Profile() / "cmjax.bytes"; }

    // Encrypts with the build's own key, so that a bad text gets past decryption and fails only
    // later, as JSON or by its types.
    std::string Seal(std::string_view text) const {
        const std::string key = Common::BuildSettings::Current().ScrambledKey("CommonConfigKey");
        return Utils::DESCrypt::Instance().Encrypt(text, key, "");
    }

    // Errors logged by the step, which must not throw.
    int ErrorsOf(const std::function<void()>& step) {
        // The count runs on through the whole test, so a step's share is the difference of two
        // readings.
        const int before = Engine::Log::ErrorCount();
        EXPECT_NO_THROW(step());
        return Engine::Log::ErrorCount() - before;
    }
};

// A damaged file must not throw out of the menu's first start step, or the menu would never be built.
TEST_F(ChannelFiles, ADamagedFileIsLoggedAndTheDefaultConfigurationServes) {
    const std::string shipped = ReadWhole(File());
    // Half of the shipped text stays, so the file exists and can be opened but is not whole.
    WriteWhole(File(), shipped.substr(0, shipped.size() / 2));
    const int setUpErrors = ErrorsOf([] { OstraCommon::Util::CommonAgent::Init(""); });
    EXPECT_GE(setUpErrors, 1);
    // After the failed set-up, asking for the configuration still gives an object with an empty
    // name, and logs exactly one error for it.
    EXPECT_EQ(ErrorsOf([] { EXPECT_EQ(Common::CommonConfig::Config().GameName, ""); }), 1) << "none was installed";
    // A second call logs nothing although the file is still damaged, so it does not read the file
    // again.
    EXPECT_EQ(ErrorsOf([] { OstraCommon::Util::CommonAgent::Init(""); }), 0) << "the set-up is done";
    ExpectErrors(setUpErrors + 1);

    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 dice(4);
    std::string noise(64, '\0');
    for (char& c : noise) c = static_cast<char>(dice());
    std::string flipped = shipped;
    // XOR with a value other than zero surely changes the character, and the length stays the
    // same.
    flipped[flipped.size() / 3] ^= 0x15;
    // No content means that the file is removed, while an empty string leaves a file of no bytes.
    // The sealed rows decrypt well and test what comes after. Only the sealed null gives no record
    // without logging an error.
    const struct {
        const char* what;
        std::optional<std::string> content;
        bool logs;
    } damaged[] = {
        {"random bytes", noise, true},
        {"Base64 of random bytes", Crypto::ToBase64(ToBytes(noise.substr(0, 37))), true},
        {"cut off", shipped.substr(0, 13), true},
        {"one character changed", flipped, true},
        {"empty", "", true},
        {"missing", std::nullopt, true},
        {"not JSON", Seal("{\"GameName\": \"Tes"), true},
        {"wrong types", Seal(R"({"UseHttps": "yes", "DefaultLoginIPs": 3})"), true},
        {"a list", Seal("[1, 2]"), true},
        {"null", Seal("null"), false},
    };
    for (const auto& [what, content, logs] : damaged) {
        if (content) {
            WriteWhole(File(), *content);
        } else {
            std::filesystem::remove(File());
        }
        std::shared_ptr<Common::CommonConfig> record;
        // Asks the manager directly, since the set-up above is done and would not read the file
        // again for each row.
        const int errors = ErrorsOf([&] { record = CommonConfigManager::CommonConfig(); });
        EXPECT_EQ(record, nullptr) << what;
        EXPECT_EQ(errors > 0, logs) << what;
        ExpectErrors(errors);
    }

    // One field is enough for a record; the fields that the text leaves out keep their defaults,
    // here false and an empty list.
    WriteWhole(File(), Seal(R"({"ChannelName": "X"})"));
    std::shared_ptr<Common::CommonConfig> onlyChannel;
    EXPECT_EQ(ErrorsOf([&] { onlyChannel = CommonConfigManager::CommonConfig(); }), 0);
    ASSERT_NE(onlyChannel, nullptr);
    EXPECT_EQ(onlyChannel->ChannelName, "X");
    EXPECT_FALSE(onlyChannel->UseHttps);
    EXPECT_TRUE(onlyChannel->DefaultLoginIPs.empty());
}

TEST_F(ChannelFiles, TheShippedFileGivesTheChannelsConfiguration) {
    OstraCommon::Util::CommonAgent::Init("Y");
    EXPECT_EQ(Common::CommonConfig::Config().GameName, "Tessimar");
    // The channel name is the one handed to the set-up, while the game name is there only when the
    // file could be read.
    EXPECT_EQ(Common::CommonConfig::Config().ChannelName, "Y");
    EXPECT_FALSE(Common::CommonConfig::Config().UseHttps);
}

class ClickGuard : public EngineTest {
protected:
    // The click guard keeps its taps as JSON text in the data helper, so storage and parser must
    // both be in place before the first tap. One storage object serves for both of the helper's
    // parameters.
    void SetUp() override {
        EngineTest::SetUp();
        const auto storage = std::make_shared<OstraCommon::Wrapper::ConcreteDataFileAgent>();
        Data::DataHelper::Instance().Init(storage, storage, true);
        Utils::JsonHelper::Instance().Inject(std::make_shared<OstraCommon::Wrapper::ConcreteJson>());
    }

    // Of these values the tests below show three: 10 taps pass, the first freeze lasts 2 seconds,
    // and each further one adds 0.1.
    static constexpr Utils::FrequentCheckUtil::FrequentCheckConfig Identity{2, 0.1f, 5000, 10, 20};
};

// A damaged record must not make every tap fail and stay as it is: it counts as empty, and the next write mends it.
TEST_F(ClickGuard, ADamagedRecordCountsAsEmptyAndIsWrittenAfresh) {
    using namespace Utils::FrequentCheckUtil;
    const std::string damaged[] = {"[garbage", R"({"a": 1})", "[1, 2, 3]", R"(["not a time"])", "null", "\"\""};
    for (std::size_t at = 0; at < std::size(damaged); ++at) {
        // Each text gets a tag of its own, so the tap stored for one can't add to the count of the
        // next.
        const std::string tag = "Tag" + std::to_string(at);
        Data::DataHelper::Instance().SetString("FrequentCheckCache_" + tag, damaged[at]);
        // The limits for a tag are set before its first check.
        FreshFreezeTime(tag, Identity);
        const Verdict verdict = CheckFrequent(tag);
        EXPECT_FALSE(verdict.frozen) << damaged[at];
        const auto stored = Utils::JsonHelper::Instance().ParseJson<Times>(
            Data::DataHelper::Instance().GetString("FrequentCheckCache_" + tag, ""));
        ASSERT_TRUE(stored) << damaged[at];
        // Exactly one entry means that the tap just made has replaced the damaged text, with
        // nothing kept from it.
        EXPECT_EQ(stored->size(), 1u) << damaged[at];
    }
}

TEST_F(ClickGuard, TheEleventhQuickTapFreezesForLongerEachTime) {
    using namespace Utils::FrequentCheckUtil;
    FreshFreezeTime("ForceFetchRealNameData", Identity);
    for (int tap = 1; tap <= 10; ++tap) EXPECT_FALSE(CheckFrequent("ForceFetchRealNameData").frozen) << tap;
    // The loop has used up the ten taps, so this one, the eleventh, is the first to freeze.
    const Verdict first = CheckFrequent("ForceFetchRealNameData");
    EXPECT_TRUE(first.frozen);
    EXPECT_FLOAT_EQ(first.seconds, 2);
    // A refused tap is not stored, so the list stays at ten.
    EXPECT_EQ(GetDateCache("ForceFetchRealNameData").size(), 10u);
    const Verdict second = CheckFrequent("ForceFetchRealNameData");
    EXPECT_TRUE(second.frozen);
    // The freeze grows with each refusal: 2 + 0.1 = 2.1 seconds.
    EXPECT_FLOAT_EQ(second.seconds, 2.1f);
}
