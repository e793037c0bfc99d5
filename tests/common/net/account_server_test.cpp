// The network base against the local account server over loopback HTTP: lookups, retries, compressed replies,
// redirects, time-outs, refusals and a certificate that nobody vouches for.
#include <gmock/gmock.h>

#include "common/net/base_api.h"
#include "common/net/retry.h"
#include "common/net/time_fixer.h"
#include "common/time/time_util.h"
#include "support/net_test.h"

using namespace Quorvane;
using namespace Quorvane::Net;
using AccountServer::Mode;
using Base::BaseApi;
using Base::ServerType;
using Http::AsyncHttpClient;
using Http::AsyncRpcHttpAgent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

namespace {

BaseApi& Api() {
    return BaseApi::Instance();
}

// A heartbeat, the simplest request that the identity server knows; its reply is the code alone.
Engine::Task<Err> Heartbeat(ExceptionCallback exp, int trySendCount) {
    // The lambda makes a fresh request for each send, and GetErrCode turns each reply into the
    // code that the caller gets.
    return Base::ReCallRpc<Err>([] { return Api().SdkSvrRpc(RpcEnum::Rpc_game_heart_beat, nullptr); }, Base::GetErrCode,
                                std::move(exp), trySendCount);
}

}  // namespace

class NetBase : public NetTest {
protected:
    // Enters the address by hand, so that no lookup is sent and a test's request count starts with
    // its own requests.
    void UseServerFor(ServerType kind) { Api().SetSvrData(kind, {"127.0.0.1", Server->Port()}); }

    // Sends plain requests without the lookups and repeats of the base, so a test sees the bare
    // outcome of one request.
    std::shared_ptr<AsyncRpcHttpAgent> agent = std::make_shared<AsyncRpcHttpAgent>();
};

TEST_F(NetBase, LooksServersUpAtTheAddressServerAndThenAtTheLoginServer) {
    // The order matters: the login server comes from the address server, and the lookup of the sdk
    // server is then sent to that login server.
    EXPECT_TRUE(Await(Api().Init(ServerType::login, false)));
    EXPECT_EQ(Server->LastRequest().Target, "/addr?game=Tessimar");
    EXPECT_TRUE(Await(Api().Init(ServerType::sdk, false)));
    EXPECT_THAT(Server->Requests(), ElementsAre("/addr", "/client_rpc 13"));
    const AccountServer::Heard meta = Server->LastRequest();
    EXPECT_EQ(meta.Method, "POST");
    EXPECT_EQ(meta.Target, "/client_rpc");
    EXPECT_EQ(meta.ContentType, "application/octet-stream");
    EXPECT_EQ(meta.AcceptEncoding, "gzip");
    // The mark 87, opcode 13 as 0D 00, four bytes of request index, the count 03 00 and the three
    // letters: 1 + 2 + 4 + 2 + 3 = 12 bytes. The length is given because the literal holds NULs,
    // at which the string would otherwise end.
    EXPECT_EQ(meta.Body, std::string("\x87\x0D\0\0\0\0\0\x03\0sdk", 12));
    EXPECT_EQ(Api().LoginPort(), Server->Port());
    EXPECT_EQ(Api().SdkSvr()->IP(), "127.0.0.1");
    EXPECT_EQ(Api().SdkSvr()->Port(), Server->Port());

    EXPECT_TRUE(Await(Api().Init(ServerType::sdk, false)));
    EXPECT_THAT(Server->Requests(), SizeIs(2)) << "a known server is not looked up again";

    // With true the lookup goes to the address server, which is told the wanted kind in the query,
    // and not to the login server.
    EXPECT_TRUE(Await(Api().Init(ServerType::file, true)));
    EXPECT_EQ(Server->LastRequest().Target, "/addr?game=Tessimar&svr=file");
    EXPECT_THAT(Log->Errors(), ElementsAre());

    // A meta reply that names the address already in use is no new address.
    EXPECT_EQ(Await(Api().GetSvrIpFromLogin(ServerType::sdk, nullptr)), std::nullopt);
}

// A host from a reply enters an address only as a plain name, so that it can't turn a request into another one.
TEST_F(NetBase, AHostThatIsNoPlainNameGivesNoAddress) {
    for (const std::string& host :
         std::vector<std::string>{"evil.example/steal?", "a@b", "a\r\nHost: b", std::string("ok\0", 3), "x y"}) {
        Server->SetBehaviour({.Mode = Mode::Ok, .Host = host});
        EXPECT_FALSE(Await(Api().Init(ServerType::login, false)));
        // The refused host leaves no entry behind, so the next round looks the server up afresh
        // and does not stop at a known one.
        EXPECT_EQ(Api().LoginSvr(), nullptr);
    }

    // With the login server set by hand, the bad hosts below arrive in the packet of the sdk
    // lookup and no longer in the address text.
    UseServerFor(ServerType::login);
    for (const std::string host : {"evil.example/steal?", "a:b", "a\nb"}) {
        Server->SetBehaviour({.Mode = Mode::Ok, .Host = host});
        EXPECT_FALSE(Await(Api().Init(ServerType::sdk, false))) << host;
    }
    // The meta reply 01 00 00 00, a count of 9 and "127." only: the cut-off text reads as NULs.
    Server->SetBehaviour({.Mode = Mode::Cut, .Amount = 7 + 4 + 2 + 4});
    // The 17 bytes are the header of 7, the 4 bytes, the count of 2 bytes and 4 letters. Five of
    // the nine letters are missing, so the host would hold NULs, which a plain name may not.
    EXPECT_FALSE(Await(Api().Init(ServerType::sdk, false)));
    EXPECT_EQ(Api().SdkSvr(), nullptr);

    // Letters, digits, dots, hyphens and underscores are all allowed in a name.
    Server->SetBehaviour({.Mode = Mode::Ok, .Host = "id-7.servers_b.example"});
    EXPECT_TRUE(Await(Api().Init(ServerType::sdk, false)));
    EXPECT_EQ(Api().SdkSvr()->IP(), "id-7.servers_b.example");
    Log->ClearLog();
}

TEST_F(NetBase, SendsAgainUntilAReplyComesAndGivesUpAfterTheLastSend) {
    UseServerFor(ServerType::sdk);
    Server->SetBehaviour({Mode::Fail});
    int told = 0;
    // Starts as a real exception, so that the null found later must have come through the
    // callback.
    std::exception_ptr failure = std::make_exception_ptr(std::logic_error("not told"));
    const auto tell = [&](std::exception_ptr error) { ++told, failure = error; };

    const double began = Engine::Time::RealNow();
    EXPECT_EQ(Await(Heartbeat(tell, 2)), Err::ConnectError);
    // Two sends have one pause between them, and it takes at least half a second.
    EXPECT_GE(Engine::Time::RealNow() - began, 0.5);
    EXPECT_THAT(Server->Requests(), ElementsAre("/client_rpc 135", "/client_rpc 135"));
    // The callback hears of the failure once, after the last send, and not once for each send.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(failure, nullptr) << "an error status is no exception";

    // A count of 0 still sends once, and a null callback is allowed.
    EXPECT_EQ(Await(Heartbeat(nullptr, 0)), Err::ConnectError);
    EXPECT_THAT(Server->Requests(), SizeIs(3)) << "one send only";

    // The first send fails, the second brings the reply.
    const Engine::Task<Err> call = Heartbeat(tell, 3);
    while (Server->Requests().size() < 4) Pump();
    // Three requests came before this call, so the fourth is its first send. The server changes
    // its answer only after that, and the fifth request succeeds; the third send allowed is not
    // used.
    Server->SetBehaviour({Mode::Ok});
    EXPECT_EQ(Await(call), Err::Success);
    EXPECT_THAT(Server->Requests(), SizeIs(5));
    EXPECT_EQ(told, 1);

    // A reply ends the call whatever its code.
    Server->SetBehaviour({Mode::Garbage});
    // The nonsense still reads as some code, so it counts as a reply: one request goes out, though
    // three were allowed.
    EXPECT_NE(Await(Heartbeat(tell, 3)), Err::ConnectError);
    EXPECT_THAT(Server->Requests(), SizeIs(6));
    Log->ClearLog();
}

TEST_F(NetBase, InflatesRepliesCompressedEitherWay) {
    // One mode covers both ways: the plain text is compressed by HTTP itself, the packet inside
    // its own body, where the client has to inflate it.
    Server->SetBehaviour({Mode::Compress});
    EXPECT_TRUE(Await(Api().Init(ServerType::login, false))) << "the address text comes with gzip content coding";
    EXPECT_EQ(Api().LoginPort(), Server->Port());
    UseServerFor(ServerType::sdk);
    EXPECT_EQ(Await(Heartbeat(nullptr, 1)), Err::Success) << "the packet comes behind the compression mark";

    const auto time = Await(agent->GetAsync(Address("timestamp"), ""));
    ASSERT_TRUE(time);
    // The reply is a time in whole seconds; two seconds of slack allow for the way there and back.
    EXPECT_NEAR(std::stoll(ToText(*time)), Engine::WallClock::UnixSeconds(), 2);
    EXPECT_THAT(Log->Errors(), ElementsAre());
}

TEST_F(NetBase, FollowsRedirectsWithinTheirLimit) {
    UseServerFor(ServerType::sdk);
    Server->SetBehaviour({Mode::Redirect, 20});
    EXPECT_EQ(Await(Heartbeat(nullptr, 1)), Err::Success);
    // The first request and 20 redirects make 21, so the limit of 20 is reached but not passed.
    EXPECT_THAT(Server->Requests(), SizeIs(21));
    // A heartbeat has no body, so this is the header alone: the mark 87, opcode 135 as 87 00, and
    // the index of zeros.
    EXPECT_EQ(Server->LastRequest().Body, std::string("\x87\x87\0\0\0\0\0", 7)) << "the same body each time";
    EXPECT_EQ(Await(Heartbeat(nullptr, 1)), Err::Success) << "a success starts the count again";

    // One redirect more than the limit. The call logs the limit and then the 308 status that it
    // was left with, and ends as a connection error.
    Server->SetBehaviour({Mode::Redirect, 21});
    EXPECT_EQ(Await(Heartbeat(nullptr, 1)), Err::ConnectError);
    EXPECT_THAT(Log->Errors(), ElementsAre(HasSubstr("308 redirctive max count 20"), HasSubstr("response :308")));
    Log->ClearLog();

    // Plain requests count their redirects for as long as the agent lives.
    const std::string url = Address("timestamp");
    // Each GET needs 15 redirects. The first takes 15 of the 20, and its success does not set the
    // count back as it does for the heartbeats above.
    Server->SetBehaviour({Mode::Redirect, 15});
    EXPECT_TRUE(Await(agent->GetAsync(url, "")));
    EXPECT_FALSE(Await(agent->GetAsync(url, ""))) << "only 5 redirects were left";
    Log->ClearLog();
}

// A redirect repeats the body, which may carry a name and an identity number, so it is followed only to its own host.
// Another loopback address, and another port, stand for other hosts: neither hears a word, by POST or by the GET of
// the address lookup.
TEST_F(NetBase, ARedirectStaysWithItsHostAndNeverGoesDownFromHttps) {
    // The first server has the same port at another address, the second the same address with
    // another port, so each differs from the real one in a single point.
    AccountServer::Server otherHost(Server->Port(), false, "127.0.0.2"), otherPort;
    const std::string rpcPath = "/client_rpc";
    // In the third location the part before the @ is only user information: it shows the first
    // server's address, but the host is 127.0.0.2.
    const std::vector<std::string> locations{
        fmt::format("http://127.0.0.2:{}{}", Server->Port(), rpcPath),
        fmt::format("http://127.0.0.1:{}{}", otherPort.Port(), rpcPath),
        fmt::format("http://127.0.0.1:{}@127.0.0.2:{}{}", Server->Port(), Server->Port(), rpcPath),
        "ftp://" + fmt::format("127.0.0.1:{}{}", Server->Port(), rpcPath),
        "file:///etc/passwd",
    };
    for (const std::string& location : locations) {
        Server->SetBehaviour({.Mode = Mode::Redirect, .Location = location});
        // A redirect that is not followed ends as no reply and does not throw, unlike a refused
        // connection or a time-out.
        EXPECT_EQ(Await(agent->PostAsync(Address(), ToBytes("identity"), "")), std::nullopt) << location;
        EXPECT_EQ(Await(agent->GetAsync(Address("addr"), "")), std::nullopt) << location;
    }
    EXPECT_THAT(otherHost.Requests(), ElementsAre());
    EXPECT_THAT(otherPort.Requests(), ElementsAre());
    // Each location gets one POST and one GET, both heard by the first server alone: 2 * 5 = 10
    // requests.
    EXPECT_THAT(Server->Requests(), SizeIs(2 * locations.size())) << "none was followed";
    EXPECT_THAT(Log->Errors(), testing::Each(HasSubstr("response :308")));
    Log->ClearLog();

    // The rule itself, tested without a network. Scheme and host compare without regard to case,
    // and a missing port counts as 80 or 443. The port must stay the same unless http moves up to
    // https, as from 8362 to 18362. Going down to http fails even where the port is 443 on both
    // sides. A location that does not parse as a full address is refused.
    const struct {
        const char *from, *to;
        bool follows;
    } cases[] = {
        {"http://a:8362/x", "http://a:8362/y", true},
        {"HTTP://A:8362/x", "http://a:8362/y?z", true},
        {"http://a/x", "http://a:80/y", true},
        {"https://a/x", "https://a:443/y", true},
        {"http://a:8362/x", "https://a:18362/y", true},
        {"http://[::1]:8362/x", "http://[::1]:8362/y", true},
        {"http://a:8362/x", "http://b:8362/y", false},
        {"http://127.0.0.1:8362/x", "http://127.0.0.2:8362/y", false},
        {"http://a:8362/x", "http://a:8363/y", false},
        {"http://a:8362/x", "https://b:18362/y", false},
        {"https://a:8362/x", "https://a:8363/y", false},
        {"https://a/x", "http://a/y", false},
        {"https://a/x", "HTTP://a:443/y", false},
        {"http://a:8362/x", "http://a:8362@b/y", false},
        {"http://a:8362/x", "http://a:8362.b/y", false},
        {"http://a:8362/x", "http://a:+8362/y", false},
        {"http://a:8362/x", "http://a:8362\\@b/y", false},
        {"http://[::1]:8362/x", "http://[::2]:8362/y", false},
        {"http://a/x", "", false},
        {"http://a/x", "/relative", false},
        {"http://a/x", "javascript:alert(1)", false},
        {"http://a/x", "ftp://a/y", false},
    };
    for (const auto& [from, to, follows] : cases) EXPECT_EQ(AsyncHttpClient::MayRedirect(from, to), follows) << to;
}

TEST_F(NetBase, AServerThatStallsTimesOutAfterTenSeconds) {
    Server->SetBehaviour({Mode::Stall, 15});
    // Both requests start before the wait, so their time-outs run side by side and the test waits
    // only once.
    const auto post = agent->PostAsync(Address(), ToBytes("secret body"), "");
    const auto get = agent->GetAsync(Address("addr"), "");
    // Together with the 0.5 seconds allowed below, this brackets the limit: not done after 9.9
    // seconds, failed by 10.4.
    Wait(9.9f);
    EXPECT_FALSE(post.IsDone());
    const std::string failure = FailureOf(post, 0.5f);
    EXPECT_THAT(failure, StartsWith("PostAsync到" + Address() + " 超时10000ms报错:"));
    // The error text names the address but must not repeat the body, which can hold personal data.
    EXPECT_THAT(failure, testing::Not(HasSubstr("secret")));
    EXPECT_THAT(FailureOf(get, 0.1f), StartsWith("GetAsync到" + Address("addr") + " 超时10000ms报错:"));

    // Inside a retried call the time-out is an attempt without reply, and its exception reaches `exp`.
    UseServerFor(ServerType::sdk);
    std::string told;
    const auto tell = [&](std::exception_ptr error) { told = Describe(error); };
    // The wait of 11 seconds outlasts the 10 of the single send, so the call ends by its own
    // time-out and not by the test's.
    EXPECT_EQ(Await(Heartbeat(tell, 1), 11), Err::ConnectError);
    EXPECT_THAT(told, HasSubstr("超时10000ms"));
    EXPECT_THAT(Log->Errors(), ElementsAre(HasSubstr("fail PostAsync到")));
    Log->ClearLog();
}

TEST_F(NetBase, RefusedAndUntrustedServersFailTheRequest) {
    // The server lives only for this statement. Its port was free a moment ago and now has no
    // listener, so a connection is refused at once.
    const std::uint16_t closed = std::make_unique<AccountServer::Server>()->Port();
    const std::string nobody = fmt::format("http://127.0.0.1:{}/client_rpc", closed);
    // The POST message has no space before its last word and the GET message has one, so the two
    // expected texts are not interchangeable.
    EXPECT_THAT(FailureOf(agent->PostAsync(nobody, ToBytes("x"), "")), StartsWith("PostAsync到" + nobody + "报错:"));
    EXPECT_THAT(FailureOf(agent->GetAsync(nobody, "")), StartsWith("GetAsync到" + nobody + " 报错:"));

    // A static value, so each address lookup from here on goes to the closed port.
    BaseApi::DNS_PORT = closed;
    int told = 0;
    // The lookup swallows the exception: the callback hears it once, the log gets a line, and the
    // caller gets an empty result.
    EXPECT_EQ(Await(Api().GetDnsSvrIP(ServerType::login, [&](std::exception_ptr) { ++told; })), std::nullopt);
    EXPECT_EQ(told, 1);
    // Init makes the same lookup without a callback, hence the second, equal line in the log.
    EXPECT_FALSE(Await(Api().Init(ServerType::login, false)));
    EXPECT_THAT(Log->Errors(), ElementsAre(StartsWith("GetDnsSvrIP login fail GetAsync到"),
                                           StartsWith("GetDnsSvrIP login fail GetAsync到")));
    Log->ClearLog();

    AccountServer::Server selfSigned(0, true);
    const std::string secure = fmt::format("https://127.0.0.1:{}/client_rpc", selfSigned.Port());
    EXPECT_THAT(FailureOf(agent->PostAsync(secure, ToBytes("name and number"), "")),
                StartsWith("PostAsync到" + secure + "报错:"));
    EXPECT_THAT(FailureOf(agent->GetAsync(secure, "")), HasSubstr("certificate"));
    // The certificate is refused during the handshake, before any part of the request is sent, so
    // the body never leaves the client.
    EXPECT_THAT(selfSigned.Requests(), ElementsAre()) << "nothing was said to it";
}

TEST_F(NetBase, CutAndNonsenseRepliesEndAsNoneOrAsACode) {
    UseServerFor(ServerType::sdk);
    // A header has 7 bytes and the code behind it has 2. The first four lengths end before the
    // header does, and 8 leaves half a code. What is missing reads as zero, which is the
    // connection error.
    for (const double length : {0.0, 1.0, 3.0, 6.0, 8.0}) {
        Server->SetBehaviour({Mode::Cut, length});
        const Err code = Await(Heartbeat(nullptr, 1));
        EXPECT_EQ(code, Err::ConnectError) << length;
    }
    Server->SetBehaviour({Mode::Garbage});
    // The code is not checked, because nonsense may read as any number; what counts is that the
    // call ends without throwing.
    Await(Heartbeat(nullptr, 1));
    Await(Api().Init(ServerType::login, false));
    EXPECT_EQ(Api().LoginSvr(), nullptr);
    Log->ClearLog();
}

// Unbounded, a reply inflating to 96 MB would take the game to hundreds of megabytes, and a body that never ends would
// grow until the time-out. The transfer stops at a limit, well before the time-out, and the call is sent again as for
// any lost reply.
TEST_F(NetBase, RepliesOfAnySizeAreCutOffAtTheirLimitAndSentAgain) {
    UseServerFor(ServerType::sdk);
    // Each way to flood the client with the reason that must appear in the error. The first is
    // stopped while the packet is inflated, the others during the transfer.
    const std::pair<Mode, std::string> floods[] = {
        {Mode::Bomb, fmt::format("inflates beyond {} bytes", AsyncRpcHttpAgent::MaxPacketBytes)},
        {Mode::EncodedBomb, fmt::format("cut off at a body above {} bytes", Http::MaxBodyBytes)},
        {Mode::Endless, fmt::format("cut off at a body above {} bytes", Http::MaxBodyBytes)},
        {Mode::Headers, fmt::format("cut off at headers above {} bytes", Http::MaxHeaderBytes)},
    };
    for (const auto& [mode, reason] : floods) {
        Server->SetBehaviour({mode});
        std::exception_ptr failure;
        const std::size_t sentBefore = Server->Requests().size();
        const double began = Engine::Time::RealNow();
        EXPECT_EQ(Await(Heartbeat([&](std::exception_ptr error) { failure = error; }, 2)), Err::ConnectError);
        // Covers both sends and the pause between them, and is still half of a single time-out.
        EXPECT_LT(Engine::Time::RealNow() - began, 5) << reason << ": stopped at the limit, not by the time-out";
        EXPECT_EQ(Server->Requests().size(), sentBefore + 2) << reason;
        // Without an exception the text is empty, so the check fails plainly and a null is never
        // described.
        EXPECT_THAT(failure ? Describe(failure) : "", HasSubstr(reason));
    }

    Server->SetBehaviour({Mode::Ok});
    EXPECT_EQ(Await(Heartbeat(nullptr, 1)), Err::Success) << "the next reply is read as ever";
    Log->ClearLog();
}

// The transfer is dropped with the engine, and the stalled server thread is let go when the server ends.
TEST_F(NetBase, QuittingWithARequestInFlightIsClean) {
    UseServerFor(ServerType::sdk);
    Server->SetBehaviour({Mode::Stall, 15});
    const auto call = Heartbeat(nullptr, 2);
    const auto plain = agent->PostAsync(Address(), ToBytes("x"), "");
    // Gives both requests time to reach the server, so that the test ends while they wait for a
    // reply and not before they are sent.
    Wait(1);
    EXPECT_THAT(Server->Requests(), SizeIs(2));
    EXPECT_FALSE(call.IsDone());
    // The test ends here on purpose with both tasks open; taking down the engine and the server is
    // the part under test.
    EXPECT_FALSE(plain.IsDone());
}

TEST_F(NetBase, TheLoginServersTimeIsFetchedOnlyWhenAsked) {
    EXPECT_LT(DateTime::Now() - Utils::TimeFixer::Instance().Time(), std::chrono::seconds(1)) << "the device's clock";
    Pump(3);
    EXPECT_THAT(Server->Requests(), ElementsAre()) << "the refresh is never started";

    const Base::NetTime fetched = Await(Api().GetNetTimeByLoginSvr(nullptr, 2));
    EXPECT_TRUE(fetched.ok);
    EXPECT_EQ(fetched.time, Utils::TimeUtil::ToDateTime(Engine::WallClock::UnixSeconds()));
    // No login server is known yet, so the time request first looks one up, and only then asks for
    // the time.
    EXPECT_THAT(Server->Requests(), ElementsAre("/addr", "/timestamp"));

    Server->SetBehaviour({Mode::Garbage});
    // A reply that is no number leaves as an exception from the task, though a server error just
    // below gives a result that is not ok.
    EXPECT_THAT(FailureOf(Api().GetNetTimeByLoginSvr(nullptr, 2)), HasSubstr("not a number"));
    Server->SetBehaviour({Mode::Fail});
    int told = 0;
    const Base::NetTime none = Await(Api().GetNetTimeByLoginSvr([&](std::exception_ptr) { ++told; }, 2));
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.time, DateTime{});
    // Two sends were allowed, but the callback is told only once.
    EXPECT_EQ(told, 1);
    Log->ClearLog();
}
