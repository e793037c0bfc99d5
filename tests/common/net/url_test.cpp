// Addresses in their text form, with the channel's move to HTTPS.
#include <gmock/gmock.h>

#include "common/config/common_config.h"
#include "common/net/url.h"
#include "support/net_test.h"

using namespace Quorvane;
using Utils::Protocol;
using Utils::Url;

using UrlText = NetTest;

TEST_F(UrlText, IsBuiltWhenSentWithItsParametersEscaped) {
    // With nothing set, the text still has every part: an empty host, port 80 and a bare slash.
    EXPECT_EQ(Url::CreateUrl().ToString(), "http://:80/");

    Url lookup = Url::CreateUrl().SetHostname("127.0.0.1").SetPort(7233).SetPath("addr");
    // Copied before any parameter is set, yet it prints them all. Setting game twice replaces the
    // value and adds no second pair.
    const Url copy = lookup;
    lookup.SetParam("game", "x y/中").SetParam("svr", "sdk").SetParam("game", "Tessimar & co");
    EXPECT_EQ(copy.ToString(), "http://127.0.0.1:7233/addr?game=Tessimar%20%26%20co&svr=sdk") << "copies share them";

    Url skipped = Url::CreateUrl().SetPath("p");
    // Only values are escaped, so the key keeps its space. An empty value drops the whole pair,
    // and the question mark too when no other pair is left.
    skipped.SetParam("empty", "").SetParam("a key", "v-._~");
    EXPECT_EQ(skipped.ToString(), "http://:80/p?a key=v-._~");
    EXPECT_THAT(Log->FindLog("有空的参数"), testing::SizeIs(1));
    EXPECT_EQ(Url::CreateUrl().SetParam("only", "").ToString(), "http://:80/");
    EXPECT_EQ(Url::CreateUrl().SetParam(nullptr, "v").ToString(), "http://:80/");
    EXPECT_THAT(Log->Errors(), testing::ElementsAre(testing::HasSubstr("参数的Key为空")));
    Log->ClearLog();
}

TEST_F(UrlText, MovesToHttpsForListedHostsOrWhenTheChannelAsks) {
    const auto text = [](Protocol protocol, const std::string& host, std::uint16_t port) {
        return Url::CreateUrl().SetProtcol(protocol).SetHostname(host).SetPort(port).SetPath("client_rpc").ToString();
    };
    // With UseHttps on, http becomes https and the port rises by 10000 in 16 bits: 8080 gives
    // 18080, and 60000 gives 70000 - 65536 = 4464. Other protocols stay as they are. A host that
    // begins with a listed name becomes https whatever the setting, and keeps its port.
    const struct {
        bool useHttps;
        Protocol protocol;
        const char* host;
        std::uint16_t port;
        const char* expected;
    } cases[] = {
        {false, Protocol::http, "10.0.0.5", 8080, "http://10.0.0.5:8080/client_rpc"},
        {true, Protocol::http, "10.0.0.5", 8080, "https://10.0.0.5:18080/client_rpc"},
        {true, Protocol::http, "10.0.0.5", 60000, "https://10.0.0.5:4464/client_rpc"},
        {true, Protocol::https, "10.0.0.5", 443, "https://10.0.0.5:443/client_rpc"},
        {true, Protocol::ftp, "10.0.0.5", 21, "ftp://10.0.0.5:21/client_rpc"},
        {false, Protocol::http, "accounts.tessimar.example", 8080, "https://accounts.tessimar.example:8080/client_rpc"},
        {true, Protocol::http, "accounts.tessimar.example.org", 80,
         "https://accounts.tessimar.example.org:80/client_rpc"},
        {false, Protocol::ftp, "files.tessimar.example", 21, "https://files.tessimar.example:21/client_rpc"},
    };
    for (const auto& [useHttps, protocol, host, port, expected] : cases) {
        // The setting outlives a case, so each one sets it before its address is built.
        Common::CommonConfig::Config().UseHttps = useHttps;
        EXPECT_EQ(text(protocol, host, port), expected);
    }

    // The build's list of hosts may not hold an empty name, which every host begins with.
    Common::CommonConfig::Config().UseHttps = false;
    // With the setting off, only the list could bring https here, so http shows that the empty
    // entry matched nothing.
    EXPECT_EQ(Utils::HttpsUrlFix({""}).FixUrl(Url::CreateUrl().SetHostname("a")).Protocol, Protocol::http);
}
