/*
 * Checks the platform kit against real files and a real local HTTP server: JSON escapes and
 * signatures, records saved plain or enciphered, bounds on file sizes, purchase records and web
 * requests. Pet is the sample record that goes through the serializers by way of Fields. File
 * tests write below DataFolder, while the asset folder has to stay untouched.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "common/data/concrete_data_file_agent.h"
#include "platform/kit/dict_serialize_util.h"
#include "platform/kit/http_util.h"
#include "platform/store/purchase_recorder.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Yrm;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace Zoo {

struct Pet {
    std::string Name;
    int Age = 0;
};

// Names the keys and, by the order of the calls, their order in the JSON. It stands in Pet's
// namespace so that the kit can find it through its argument.
void Fields(auto& field, Pet& pet) {
    field("Name", pet.Name);
    field("Age", pet.Age);
}

}  // namespace Zoo

using PlatformKit = EngineTest;
using Zoo::Pet;

TEST_F(PlatformKit, EscapesAndSignatures) {
    // The emoji lies above U+FFFF, so it takes two escapes, a surrogate pair.
    EXPECT_EQ(JsonUtil::EscapeString("a中😀"), R"(a\u4e2d\ud83d\ude00)");
    // Hex digits are read in either case. An escape with fewer than four digits stays as it was
    // written.
    EXPECT_EQ(JsonUtil::UnescapeString(R"(\u4E2D\ud83d\ude00 \u12 \u4e2)"), R"(中😀 \u12 \u4e2)");
    EXPECT_EQ(CryptUtil::GetSignDefault({{"a", "1"}, {"b", "2"}}, "k"), "b78fd3acead1737015dc5df9236fe3ad");
}

TEST_F(PlatformKit, RecordsComeBackFromEveryKindOfFile) {
    const std::string path = DataFolder + "/pet";
    // A file that isn't there gives an empty result, not an exception.
    EXPECT_FALSE(JsonUtil::LoadJsonWithCrypt<Pet>(path, "secret"));
    // Only the first eight characters of the key count: saved with the longer key, the record
    // opens with the short one.
    JsonUtil::SaveJsonWithCrypt(Pet{"中", 3}, path, "12345678-ignored");
    EXPECT_EQ(JsonUtil::LoadJsonWithCrypt<Pet>(path, "12345678")->Name, "中");

    JsonUtil::SaveJsonWithUnicode(Pet{"中", 3}, path, false);
    EXPECT_EQ(FileUtil::ReadFile(path), R"({"Name":"中","Age":3})");
    EXPECT_EQ(JsonUtil::LoadJsonWithUnicode<Pet>(path)->Age, 3);

    using Pets = std::map<std::string, Pet>;
    DictSerializeUtil& store = DictSerializeUtil::Instance();
    // GetData hands out the store's own map, so the entry written here is what Save puts in the
    // file. For an empty map the new key is NewKey_1.
    store.GetData<Pets>()[DictSerializeUtil::CreateKeyInstacne(Pets())] = {"Rex", 2};
    store.Save<Pets>(false);
    EXPECT_EQ(FileUtil::ReadFile(DataFolder + "/DictDatas/Pets.json"), R"({"NewKey_1":{"Name":"Rex","Age":2}})");
    EXPECT_EQ(store.GetData<Pets>(true).at("NewKey_1").Name, "Rex");
}

TEST_F(PlatformKit, TheShippedFilesCannotBeWritten) {
    const std::string path = Device::Info().AssetFolder + "/stray";
    // Each of the two writes reports an error instead of throwing, and the test would fail on
    // errors it hadn't announced.
    ExpectErrors(2);
    FileUtil::WriteFile(path, "x");
    FileUtil::WriteByte(path, "x");
    EXPECT_FALSE(FileUtil::Exists(path));
}

// The library and the kit read and write alike: a path that leaves the assets by ".." is no shipped file and has a
// record's bound, however it is reached; and a file that can't be read says why.
TEST_F(PlatformKit, FilesOutsideTheAssetsHaveARecordsBoundWhateverThePathSays) {
    const std::string large = DataFolder + "/large.json";
    // One byte over a record's bound. It is written under the larger bound of an asset, or the
    // write itself would be refused.
    Files::Write(large, std::string(Files::LargestRecord + 1, ' '), Files::LargestAsset);
    std::string up;
    // One "/.." for each folder of the asset path, none for the root: "/a/b" gives "/../..".
    // Appended to the asset folder this climbs to the root, from where the absolute path of the
    // large file goes on.
    for (const auto& part : std::filesystem::path(Device::Info().AssetFolder)) up += part == "/" ? "" : "/..";
    const std::string viaAssets = Device::Info().AssetFolder + up + large;
    // Proves that the path resolves, so the failures below come from the size and not from a
    // missing file.
    ASSERT_TRUE(std::filesystem::exists(viaAssets));

    OstraCommon::Wrapper::ConcreteDataFileAgent agent;
    for (const auto& read : std::initializer_list<std::function<std::string()>>{
             [&] { return agent.ReadFile(viaAssets); }, [&] { return FileUtil::ReadFile(viaAssets); }}) {
        try {
            read();
            ADD_FAILURE() << "read past a record's bound";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), EFBIG) << error.what();
        }
    }
    try {
        agent.ReadFile(DataFolder + "/missing");
        ADD_FAILURE() << "a missing file was read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT) << error.what();
    }
    // The folders on the way don't exist yet; the write has to make them.
    agent.WriteFile(DataFolder + "/made/on/the/way", "text");
    EXPECT_EQ(FileUtil::ReadFile(DataFolder + "/made/on/the/way"), "text");
}

TEST_F(PlatformKit, PurchaseRecordsAreKeptEnciphered) {
    using namespace Tessimar::PurchaseRecorder;
    RecordPurchase("stars", "order-1");
    // Reads the records back from the file, so the check covers the round trip and not just
    // memory.
    LoadRecords();
    // The whole text must match: the product and a time. The order's number isn't part of it.
    EXPECT_THAT(records(), ElementsAre(MatchesRegex("stars;....-..-.. ..:..:..")));
    EXPECT_EQ(FileUtil::ReadFile(FilePath()).find("stars"), std::string::npos);
}

TEST_F(PlatformKit, HttpRequestsReachTheirCallbacks) {
    httplib::Server server;
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.method + " " + request.target + " " + request.body;
    };
    // One request per connection, so no idle connection keeps the server busy when it is told to
    // stop.
    server.set_keep_alive_max_count(1).Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    // Binding comes before the thread starts, so the port is known and requests can already queue
    // up.
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/echo";
    // Joins at the end of the test, before the server declared above it is destroyed. The join
    // ends only because stop() is called first.
    const std::jthread serving([&] { server.listen_after_bind(); });

    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    const Handle<Component> executor = GameObject::Create("executor")->Add<Component>();
    // Without an executor the request is done within the call; the ones after it run on the
    // executor while the test steps.
    HttpUtil::SendPost(url, Quorvane::ToBytes("now=1"), hear);
    HttpUtil::SendGet(url, {{"a", 1}, {"b", "x"}}, executor, hear, {});
    // The "&" inside the value must become %26, or it would be read as the start of another
    // parameter.
    HttpUtil::SendPost(url, HttpUtil::Parameters{{"a", "x&y"}}, executor, hear, {});
    HttpUtil::SendPut(url, Quorvane::ToBytes("put"), executor, hear, {});
    HttpUtil::SendGet(url + "/missing", {}, executor, {}, hear);
    Step(3);
    EXPECT_THAT(heard, ElementsAre("POST /echo now=1", "GET /echo?a=1&b=x ", "POST /echo a=x%26y", "PUT /echo put",
                                   "HTTP 404 Not Found"));
    // This form takes no callback for errors, so a failed request is thrown to the caller.
    EXPECT_ANY_THROW(HttpUtil::SendPost(url + "/missing", {}, hear));
    server.stop();
}
