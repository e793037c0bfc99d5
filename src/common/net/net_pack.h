// The packet of every numbered request and reply: a type byte, a 16-bit opcode, a 32-bit request index, and then the
// body's fields. It has no length of its own, and ends where the HTTP body that carries it ends.
#pragma once

#include "common/net/byte_buff.h"
#include "common/net/type_factory.h"
#include "common/singleton.h"

namespace Quorvane::Net::NetData {

class INetPack : public virtual IByteBuff {
public:
    virtual std::uint16_t OpCode() const = 0;
    virtual void SetOpCode(std::uint16_t opCode) = 0;
    virtual std::uint8_t NetPackType() const = 0;
    virtual void SetNetPackType(std::uint8_t type) = 0;
    virtual std::uint32_t ReqIdx() const = 0;
    virtual void SetReqIdx(std::uint32_t index) = 0;

    virtual Bytes Pack() const = 0;
    virtual std::size_t PackSize() const = 0;
    virtual Bytes Header() const = 0;
    virtual std::size_t HeaderSize() const = 0;
    virtual Bytes Body() const = 0;
    virtual std::size_t BodySize() const = 0;

    // Back to a request without opcode and body.
    virtual void Clear() = 0;
    using IByteBuff::Clear;

    std::uint8_t Version = 0;  // of the object only; it is not sent
};

class NetPack final : public BaseByteBuff, public INetPack {
public:
    static constexpr std::uint8_t TYPE_TCP = 135;
    static constexpr std::uint8_t TYPE_UDP = 136;
    static constexpr std::uint8_t TYPE_UNRELIABLE = 137;

    static constexpr std::size_t HEADER_SIZE = 7;
    static constexpr std::size_t TYPE_INDEX = 0;
    static constexpr std::size_t OPCODE_INDEX = 1;
    static constexpr std::size_t REQ_IDX_INDEX = 3;

    // A new request with room for a body of that size.
    explicit NetPack(std::uint16_t size);

    // A received packet, ready to read its first field. Header bytes that it lacks read as 0.
    explicit NetPack(Bytes src);
    NetPack(ByteSpan src, std::size_t srcIdx, std::size_t len);

    std::uint16_t OpCode() const override { return HeaderField<std::uint16_t>(OPCODE_INDEX); }
    void SetOpCode(std::uint16_t opCode) override { NetUtility::WriteToBuffer(opCode, m_buff, OPCODE_INDEX); }
    std::uint8_t NetPackType() const override { return HeaderField<std::uint8_t>(TYPE_INDEX); }
    void SetNetPackType(std::uint8_t type) override { NetUtility::WriteToBuffer(type, m_buff, TYPE_INDEX); }
    std::uint32_t ReqIdx() const override { return HeaderField<std::uint32_t>(REQ_IDX_INDEX); }
    void SetReqIdx(std::uint32_t index) override { NetUtility::WriteToBuffer(index, m_buff, REQ_IDX_INDEX); }

    Bytes Pack() const override { return ContentFrom(0); }
    std::size_t PackSize() const override { return m_wpos; }
    Bytes Header() const override { return {m_buff.data(), m_buff.data() + HEADER_SIZE}; }
    std::size_t HeaderSize() const override { return HEADER_SIZE; }
    Bytes Body() const override { return ContentFrom(HEADER_SIZE); }
    std::size_t BodySize() const override { return m_wpos > HEADER_SIZE ? m_wpos - HEADER_SIZE : 0; }

    void Clear() override;
    using BaseByteBuff::Clear;

private:
    template <class T>
    T HeaderField(std::size_t index) const {
        return NetUtility::GetFromBuffer<T>(m_buff, index);
    }
};

// Makes packets of the injected type from a uint16 size, from bytes, or from bytes with a size_t index and length.
class NetPackFactory final : public Common::Singleton<NetPackFactory>, public TypeFactory<INetPack> {
public:
    NetPackFactory();
};

}  // namespace Quorvane::Net::NetData
