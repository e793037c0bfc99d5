// Pictures made ready for the texture cache, kept in memory so that putting one into a texture again costs only its
// upload: it is read, halved, filtered and measured once. They take at most a given number of bytes, and the least
// recently used make room for new ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/coverage.h"
#include "engine/render/filtering.h"

namespace Engine {

struct KeptPicture {
    Bitmap Picture;

    // For a glyph: from the pen to the bottom left, in pixels.
    Vec2 Offset;

    Engine::Coverage Coverage;
    ClipLoss Loss;

    // The number of the filter applied to it, or 0.
    int Filter = 0;
};

class KeptPictures {
public:
    explicit KeptPictures(std::size_t mostBytes) : _mostBytes(mostBytes) {}

    // Null when it is not kept. The one found counts as the most recently used.
    const KeptPicture* Find(std::uint64_t key);

    // One that would take more than all the bytes is not kept.
    void Keep(std::uint64_t key, KeptPicture picture);

    template <typename Predicate>
    void Forget(Predicate isSpent) {
        for (auto kept = _order.begin(); kept != _order.end();)
            kept = isSpent(kept->second) ? Erase(kept) : std::next(kept);
    }

    std::size_t Bytes() const { return _bytes; }
    std::size_t Count() const { return _order.size(); }

private:
    // The most recently used first.
    using Order = std::list<std::pair<std::uint64_t, KeptPicture>>;

    Order::iterator Erase(Order::iterator kept);

    std::size_t _mostBytes, _bytes = 0;
    Order _order;
    std::unordered_map<std::uint64_t, Order::iterator> _byKey;
};

}  // namespace Engine
