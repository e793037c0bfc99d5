#include "common/crypto/zip_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <stdexcept>

#include "common/log/log_helper.h"

namespace Quorvane::Utils {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapper
constexpr int DefaultMemoryLevel = 8;

// Feeds all the data to a prepared stream, collects what comes out and ends the stream.
Bytes Drain(z_stream& stream, ByteSpan data, int (*step)(z_streamp, int), int flush, int (*end)(z_streamp),
            std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());

    Bytes output;
    std::array<std::uint8_t, 4096> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (produced > limit - output.size())
            throw std::length_error(fmt::format("the data inflates beyond {} bytes", limit));
        output.insert(output.end(), chunk.begin(), chunk.begin() + produced);
    }
    if (status != Z_STREAM_END) throw std::runtime_error("the data is not a whole gzip stream");
    return output;
}

}  // namespace

Bytes Gzip::Compress(ByteSpan data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    return Drain(stream, data, deflate, Z_FINISH, deflateEnd);
}

Bytes Gzip::Decompress(ByteSpan data, std::size_t limit) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    return Drain(stream, data, inflate, Z_NO_FLUSH, inflateEnd, limit);
}

bool ZipHelper::CanRun() const {
    if (!zip) LogError("Compress fail, zip is null");
    return zip != nullptr;
}

}  // namespace Quorvane::Utils
