// Compression behind a facade, gzip unless a host injects another. Servers may send their replies compressed.
#pragma once

#include <limits>

#include "common/bytes.h"
#include "common/contracts.h"
#include "common/singleton.h"

namespace Quorvane::Utils {

// Input that is not a whole stream throws, and so does one that inflates beyond `limit` bytes, as soon as it does.
class IZip {
public:
    virtual ~IZip() = default;

    virtual Bytes Compress(ByteSpan data) = 0;
    virtual Bytes Decompress(ByteSpan data, std::size_t limit) = 0;
    Bytes Decompress(ByteSpan data) { return Decompress(data, std::numeric_limits<std::size_t>::max()); }
};

class Gzip final : public IZip {
public:
    Bytes Compress(ByteSpan data) override;
    Bytes Decompress(ByteSpan data, std::size_t limit) override;
    using IZip::Decompress;
};

class ZipHelper final : public Common::Singleton<ZipHelper>, public IZip, public Common::IInject<IZip> {
public:
    void Inject(std::shared_ptr<IZip> implementation) override { zip = std::move(implementation); }

    Bytes Compress(ByteSpan data) override { return CanRun() ? zip->Compress(data) : Bytes{}; }
    Bytes Decompress(ByteSpan data, std::size_t limit) override {
        return CanRun() ? zip->Decompress(data, limit) : Bytes{};
    }
    using IZip::Decompress;

private:
    bool CanRun() const;

    std::shared_ptr<IZip> zip = std::make_shared<Gzip>();
};

}  // namespace Quorvane::Utils
