// The request packet byte for byte, and what the client makes of replies that are short, cut off or random.
#include <gmock/gmock.h>

#include <random>

#include "common/crypto/zip_helper.h"
#include "common/events/event_system.h"
#include "common/net/http_agent.h"
#include "common/net/retry.h"
#include "support/net_test.h"

using namespace Quorvane;
using namespace Quorvane::Net;
using Http::AsyncRpcHttpAgent;
using NetData::NetPack;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Reads two digits and steps over one separator, so "87 A2" is read at 0 and 3. The digits must
// stand in pairs with a single character between them.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 3)
        bytes.push_back(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
    return bytes;
}

Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Builds a packet by setting the opcode in the header and letting the caller write the body behind
// it.
NetPack Request(std::uint16_t opcode, const std::function<void(NetPack&)>& write) {
    NetPack request(128);
    request.SetOpCode(opcode);
    write(request);
    return request;
}

}  // namespace

class NetPackTest : public NetTest {};

TEST_F(NetPackTest, RequestsHaveTheirBytesExactly) {
    // Each row starts with the same 7 bytes: the mark 87, opcode 162 as A2 00 and an index of four
    // zeros. In the first row 02 00 is then the length of "ab", 61 62 its letters and 01 the bool.
    const struct {
        const char* what;
        std::function<void(NetPack&)> write;
        const char* bytes;
    } cases[] = {
        {"a string and a bool", [](NetPack& p) { p.WriteString("ab"), p.WriteBool(true); },
         "87 A2 00 00 00 00 00 02 00 61 62 01"},
        {"every integer width",
         [](NetPack& p) {
             // Numbers go out lowest byte first: 0x0102 becomes 02 01, and -2 is FE followed by FF
             // up to its width.
             p.WriteInt8(-2), p.WriteUInt8(0xFE), p.WriteByte(7), p.WriteInt16(-2), p.WriteUInt16(0x0102);
             p.WriteInt32(-2), p.WriteUInt32(0x01020304), p.WriteInt64(-2), p.WriteUInt64(0x0102030405060708);
         },
         "87 A2 00 00 00 00 00 FE FE 07 FE FF 02 01 FE FF FF FF 04 03 02 01 FE FF FF FF FF FF FF FF "
         "08 07 06 05 04 03 02 01"},
        {"floating point", [](NetPack& p) { p.WriteFloat(1.0f), p.WriteDouble(1.5), p.WriteBool(false); },
         "87 A2 00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 F8 3F 00"},
        {"text in UTF-8, the empty text, raw bytes",
         [](NetPack& p) { p.WriteString("中"), p.WriteString(""), p.WriteBuf(Hex("AA BB")); },
         "87 A2 00 00 00 00 00 03 00 E4 B8 AD 00 00 AA BB"},
    };
    for (const auto& [what, write, bytes] : cases) {
        EXPECT_THAT(Request(162, write).Pack(), ElementsAreArray(Hex(bytes))) << what;
    }

    NetPack request(128);
    EXPECT_EQ(request.PackSize(), 7u);
    EXPECT_EQ(request.BodySize(), 0u);
    EXPECT_THAT(request.Header(), ElementsAreArray(Hex("87 00 00 00 00 00 00")));
    // Room for the 128 bytes asked for and the header of 7, set aside before anything is written.
    EXPECT_EQ(request.Buffer().size(), 135u);
    request.SetReqIdx(0x01020304);
    // The index fills the last four bytes of the header, lowest first, and leaves the mark and the
    // opcode alone.
    EXPECT_THAT(request.Header(), ElementsAreArray(Hex("87 00 00 04 03 02 01")));
    request.SetReqIdx(0);

    request.WriteBuf(Bytes(200));
    // 7 + 200 = 207 bytes do not fit into 135, and doubling once gives 270.
    EXPECT_EQ(request.Buffer().size(), 270u) << "grown once, to double";
    request.Clear();
    request.WriteString(std::string(300, 'x'));
    // The count has two bytes, so 300, which is 0x012C, goes out as 2C 01. Text and count no
    // longer fit into 270 bytes, so this also writes across another growth.
    EXPECT_THAT(request.Body(), testing::ElementsAreArray(Hex("2C 01") + Bytes(300, 'x')));

    request.Clear();
    EXPECT_THAT(request.Pack(), ElementsAreArray(Hex("87 00 00 00 00 00 00")));

    // Null is written as the empty text, a count of zero, and logged, so the fields that follow
    // keep their places.
    request.WriteString(static_cast<const char*>(nullptr));
    EXPECT_THAT(request.Body(), ElementsAre(0, 0));
    EXPECT_THAT(Log->Errors(), ElementsAre("WriteString is null"));
    EXPECT_EQ(NetPack(request.Pack()).ReadString(), "");
}

TEST_F(NetPackTest, ReadsPastTheEndGiveZerosAndStayPut) {
    NetPack reply(Hex("87 00 00 00 00 00 00 2A"));
    // Only one byte is left and two are needed: the read gives 0 and does not move, so the next
    // one still finds 2A.
    EXPECT_EQ(reply.ReadUInt16(), 0);
    EXPECT_EQ(reply.ReadUInt8(), 0x2A);
    EXPECT_EQ(reply.ReadInt64(), 0);
    EXPECT_FALSE(reply.ReadBool());

    NetPack cut(Hex("87 00 00 00 00 00 00 05 00 61 62 63"));
    // The count promises 5 letters but 3 follow. The result has the promised length, all NULs, and
    // none of the letters that did arrive.
    EXPECT_TRUE(cut.ReadString() == std::string(5, '\0'));
    EXPECT_THAT(cut.ReadBytes(3), ElementsAre('a', 'b', 'c')) << "the next read starts behind the count";

    // Fields carry no type or name in the packet, so they must be read in the order in which they
    // were written.
    NetPack numbers(Request(1, [](NetPack& p) { p.WriteDouble(1.5), p.WriteInt32(-7), p.WriteString("Ω"); }).Pack());
    EXPECT_EQ(numbers.ReadDouble(), 1.5);
    EXPECT_EQ(numbers.ReadInt32(), -7);
    EXPECT_EQ(numbers.ReadString(), "Ω");
}

// A body too short for its header reads as zeros, within its bytes; a compressed nothing is no reply, not a packet of
// no bytes.
TEST_F(NetPackTest, ShortRepliesReadAsZerosAndAnEmptyInflationIsNoReply) {
    for (const Bytes& bytes : {Bytes{}, Hex("FE"), Hex("87 A2 00"), Hex("87 A2 00 00 00 00")}) {
        NetPack reply(bytes);
        EXPECT_EQ(reply.BodySize(), 0u);
        EXPECT_EQ(reply.ReqIdx(), 0u);
        // The opcode lies in the second and third byte, so it can be read from three bytes on,
        // even though the header is not whole.
        EXPECT_EQ(reply.OpCode(), bytes.size() >= 3 ? 162 : 0);
        EXPECT_EQ(reply.ReadUInt16(), 0);
        EXPECT_THAT(reply.Body(), ElementsAre());
        EXPECT_EQ(reply.PackSize(), bytes.size());
    }
    // The first byte alone decides here: FE means banned and FF offline, whatever is missing
    // behind it.
    EXPECT_EQ(Base::GetErrCode(*AsyncRpcHttpAgent::Decode(Hex("FE"))), Err::Banned);
    EXPECT_EQ(Base::GetErrCode(*AsyncRpcHttpAgent::Decode(Hex("FF FF FF"))), Err::Offline) << "too short for a mark";

    // These four bytes mark a compressed reply. Behind them comes a valid gzip stream of nothing,
    // so inflating succeeds and gives no bytes.
    Bytes emptyInflation = Hex("00 00 00 80");
    const Bytes nothing = Utils::Gzip().Compress({});
    emptyInflation.insert(emptyInflation.end(), nothing.begin(), nothing.end());
    EXPECT_EQ(AsyncRpcHttpAgent::Decode(emptyInflation), nullptr);
    EXPECT_EQ(AsyncRpcHttpAgent::Decode(Bytes{}), nullptr);
    EXPECT_EQ(AsyncRpcHttpAgent::Decode(std::nullopt), nullptr);

    // Four bytes of FF are a mark of their own: no packet comes out, and the log asks for a new
    // login. With three, as above, it is an ordinary packet.
    EXPECT_EQ(AsyncRpcHttpAgent::Decode(Hex("FF FF FF FF")), nullptr);
    EXPECT_THAT(Log->Errors(), ElementsAre("...ReLogin..."));
    // A damaged stream throws, so a caller can tell it from a reply that was merely empty.
    EXPECT_ANY_THROW(AsyncRpcHttpAgent::Decode(Hex("00 00 00 80 1F 8B 08 00"))) << "not a whole gzip stream";
}

TEST_F(NetPackTest, TheCodeLeadsTheReply) {
    std::vector<Err> announced;
    const Delegate<void(Err)> listen = [&](Err code) { announced.push_back(code); };
    Utils::EventSystem::AddListener(Base::BaseEventEnum::UnKnownErr, listen);

    // Reads one byte more after the code, which shows how far GetErrCode has moved through the
    // body.
    const auto codeOf = [](std::string_view hex) {
        NetPack reply(Hex(hex));
        const Err code = Base::GetErrCode(reply);
        return std::pair(code, reply.ReadUInt8());
    };
    EXPECT_EQ(codeOf("FE 00 00 00 00 00 00 01 00 09"), std::pair(Err::Banned, std::uint8_t{1})) << "the body unread";
    EXPECT_EQ(codeOf("FF 00 00 00 00 00 00 01 00 09"), std::pair(Err::Offline, std::uint8_t{1}));
    // 92 00 is 146, a known code. It is taken from the body, so the next byte is the 9 behind it.
    EXPECT_EQ(codeOf("87 00 00 00 00 00 00 92 00 09"), std::pair(Err::Net_err_try_again, std::uint8_t{9}));
    EXPECT_EQ(codeOf("87 00 00 00 00 00 00"), std::pair(Err::ConnectError, std::uint8_t{0}));
    EXPECT_THAT(Log->Errors(), ElementsAre());
    EXPECT_THAT(announced, ElementsAre());

    // 98 00 is 152, which has no name. The number is still returned as it is, but also logged and
    // announced once.
    EXPECT_EQ(codeOf("87 00 00 00 00 00 00 98 00 09"), std::pair(Err{152}, std::uint8_t{9}));
    EXPECT_THAT(Log->Errors(), ElementsAre("Found UnKnown Err152"));
    EXPECT_THAT(announced, ElementsAre(Err{152}));
    // The listener writes to a local vector, so it must be gone before the test ends.
    Utils::EventSystem::RemoveListener(Base::BaseEventEnum::UnKnownErr, listen);
}

// Whatever comes back, the client may refuse it, but never reads outside what it holds.
TEST_F(NetPackTest, RandomAndCutOffRepliesAreReadSafely) {
    // A fixed seed, so the same bodies and reads come up in each run.
    std::mt19937 dice(9);
    const auto readAll = [&](const Http::Packet& reply) {
        if (!reply) return;
        Base::GetErrCode(*reply);
        // The kinds of read are drawn without regard to what the body holds, so many of them run
        // past its end. The values are not checked.
        for (int field = 0; field < 12; ++field) {
            switch (dice() % 6) {
                case 0: reply->ReadString(); break;
                case 1: reply->ReadInt64(); break;
                case 2: reply->ReadBytes(dice() % 9); break;
                case 3: reply->ReadDouble(); break;
                case 4: reply->ReadBool(); break;
                default: reply->ReadUInt16(); break;
            }
        }
        reply->Header(), reply->Body(), reply->LeftBuf(), reply->OpCode(), reply->ReqIdx();
    };
    const auto decode = [&](const Bytes& body) {
        // Only a runtime error is caught, and only a body with the compression mark may cause it;
        // any other exception fails the test.
        try {
            readAll(AsyncRpcHttpAgent::Decode(body));
        } catch (const std::runtime_error&) {
            // only a compressed body that does not inflate may throw
            EXPECT_TRUE(body.size() >= 4 && body[3] == 0x80 && body[0] == 0);
        }
    };

    NetPack whole(64);
    whole.WriteUInt16(1), whole.WriteString("127.0.0.1"), whole.WriteUInt16(7233), whole.WriteString("名字");
    Bytes compressed = Hex("00 00 00 80");
    const Bytes packed = Utils::Gzip().Compress(whole.Pack());
    compressed.insert(compressed.end(), packed.begin(), packed.end());
    for (const Bytes& reply : {whole.Pack(), compressed}) {
        // Every cut is tried, from no bytes up to the whole reply, so each field and the gzip
        // stream are broken at each place.
        for (std::size_t length = 0; length <= reply.size(); ++length) decode({reply.begin(), reply.begin() + length});
    }
    for (int round = 0; round < 1200; ++round) {
        Bytes body(dice() % 48);
        for (std::uint8_t& byte : body) byte = static_cast<std::uint8_t>(dice());
        // Chance would hardly ever make the compression mark, so every third body with room for it
        // gets one, and the inflater too is fed random bytes.
        if (round % 3 == 0 && body.size() >= 4) body[0] = body[1] = body[2] = 0, body[3] = 0x80;
        decode(body);
    }
    Log->ClearLog();  // the unknown codes that the dice made
}
