// A growable byte buffer whose fields are written and read one after another, little-endian, with no tags between.
#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>

#include "common/bytes.h"

namespace Quorvane::Net::NetData {

// Numbers at fixed places of a byte array. A place outside the array throws.
namespace NetUtility {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

inline void CheckRange(std::size_t size, std::size_t index, std::size_t length) {
    if (index > size || length > size - index) throw std::out_of_range("the place is outside the buffer");
}

template <class T>
void WriteToBuffer(T value, std::span<std::uint8_t> buffer, std::size_t index) {
    CheckRange(buffer.size(), index, sizeof value);
    std::memcpy(buffer.data() + index, &value, sizeof value);
}

template <class T>
T GetFromBuffer(ByteSpan buffer, std::size_t index) {
    T value;
    CheckRange(buffer.size(), index, sizeof value);
    std::memcpy(&value, buffer.data() + index, sizeof value);
    return value;
}

}  // namespace NetUtility

// The typed fields, on top of two raw operations. A read past the end gives zeros and does not move on.
class IByteBuff {
public:
    virtual ~IByteBuff() = default;

    virtual ByteSpan Buffer() const = 0;  // the whole storage, beyond `Size` too
    virtual Bytes LeftBuf() const = 0;    // what is not read yet
    virtual std::size_t Size() const = 0;
    virtual void Clear(std::size_t pos) = 0;
    virtual void _Write(ByteSpan src) = 0;
    virtual void _Read(std::span<std::uint8_t> dest) = 0;

    void WriteBool(bool value) { WriteUInt8(value); }
    void WriteInt8(std::int8_t value) { Write(value); }
    void WriteUInt8(std::uint8_t value) { Write(value); }
    void WriteByte(std::uint8_t value) { Write(value); }
    void WriteInt16(std::int16_t value) { Write(value); }
    void WriteUInt16(std::uint16_t value) { Write(value); }
    void WriteInt32(std::int32_t value) { Write(value); }
    void WriteUInt32(std::uint32_t value) { Write(value); }
    void WriteInt64(std::int64_t value) { Write(value); }
    void WriteUInt64(std::uint64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteBuf(ByteSpan data) { _Write(data); }

    // A 16-bit count and that many bytes of UTF-8; a longer text throws. A null text is logged and sent as empty.
    void WriteString(std::string_view value);
    void WriteString(const char* value);

    bool ReadBool() { return ReadUInt8() != 0; }
    std::int8_t ReadInt8() { return Read<std::int8_t>(); }
    std::uint8_t ReadUInt8() { return Read<std::uint8_t>(); }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int16_t ReadInt16() { return Read<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return Read<std::uint32_t>(); }
    std::int64_t ReadInt64() { return Read<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return Read<std::uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    Bytes ReadBytes(std::size_t length);

    // A text that is cut off reads as that many NUL characters.
    std::string ReadString();

private:
    template <class T>
    void Write(T value) {
        std::uint8_t scratch[sizeof(T)];
        NetUtility::WriteToBuffer(value, scratch, 0);
        _Write(scratch);
    }

    template <class T>
    T Read() {
        std::uint8_t scratch[sizeof(T)];
        _Read(scratch);
        return NetUtility::GetFromBuffer<T>(scratch, 0);
    }
};

class BaseByteBuff : public virtual IByteBuff {
public:
    static constexpr std::size_t DEFAULT_BUFF_SIZE = 256;

    explicit BaseByteBuff(std::size_t capacity = DEFAULT_BUFF_SIZE) : m_buff(capacity) {}
    explicit BaseByteBuff(Bytes content) : m_wpos(content.size()), m_buff(std::move(content)) {}
    BaseByteBuff(ByteSpan buf, std::size_t offset, std::size_t size);

    // Copies the content, to be read from its start.
    BaseByteBuff(const BaseByteBuff& other) : BaseByteBuff(other.m_buff, 0, other.m_wpos) {}

    ByteSpan Buffer() const override { return m_buff; }
    Bytes LeftBuf() const override { return ContentFrom(m_rpos); }
    std::size_t Size() const override { return m_wpos; }
    void Clear(std::size_t pos) override;
    void _Write(ByteSpan src) override;
    void _Read(std::span<std::uint8_t> dest) override;

    void SetPosRead(std::size_t pos) { m_rpos = pos; }

    // Grows the storage to that size, and at least to double.
    void _Reserve(std::size_t newsize);

protected:
    Bytes ContentFrom(std::size_t pos) const;

    std::size_t m_rpos = 0;
    std::size_t m_wpos = 0;
    Bytes m_buff;
};

}  // namespace Quorvane::Net::NetData
