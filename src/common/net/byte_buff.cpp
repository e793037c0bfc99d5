#include "common/net/byte_buff.h"

#include <algorithm>
#include <limits>

#include "common/log/log_helper.h"
#include "common/utf8.h"

namespace Quorvane::Net::NetData {

void IByteBuff::WriteString(std::string_view value) {
    if (value.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("the text is too long to send");
    WriteUInt16(static_cast<std::uint16_t>(value.size()));
    _Write(ToBytes(value));
}

void IByteBuff::WriteString(const char* value) {
    if (!value) LogError("WriteString is null");
    WriteString(std::string_view(value ? value : ""));
}

Bytes IByteBuff::ReadBytes(std::size_t length) {
    Bytes bytes(length);
    _Read(bytes);
    return bytes;
}

std::string IByteBuff::ReadString() {
    return Utf8::Repair(ToText(ReadBytes(ReadUInt16())));
}

BaseByteBuff::BaseByteBuff(ByteSpan buf, std::size_t offset, std::size_t size) {
    NetUtility::CheckRange(buf.size(), offset, size);
    BaseByteBuff::_Write(buf.subspan(offset, size));
}

void BaseByteBuff::Clear(std::size_t pos) {
    _Reserve(pos);
    m_rpos = m_wpos = pos;
}

void BaseByteBuff::_Write(ByteSpan src) {
    _Reserve(m_wpos + src.size());
    std::ranges::copy(src, m_buff.data() + m_wpos);
    m_wpos += src.size();
}

void BaseByteBuff::_Read(std::span<std::uint8_t> dest) {
    if (m_rpos > m_wpos || dest.size() > m_wpos - m_rpos) {
        std::ranges::fill(dest, 0);
        return;
    }
    std::copy_n(m_buff.data() + m_rpos, dest.size(), dest.begin());
    m_rpos += dest.size();
}

void BaseByteBuff::_Reserve(std::size_t newsize) {
    if (m_buff.size() < newsize) m_buff.resize(std::max(2 * m_buff.size(), newsize));
}

Bytes BaseByteBuff::ContentFrom(std::size_t pos) const {
    return {m_buff.data() + std::min(pos, m_wpos), m_buff.data() + m_wpos};
}

}  // namespace Quorvane::Net::NetData
