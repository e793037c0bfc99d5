/*
 * Pairs a list in order of use with a map of iterators into it, which stay valid while other
 * entries come and go.
 */
#include "engine/render/kept_pictures.h"

namespace Engine {
namespace {

std::size_t BytesOf(const KeptPicture& kept) {
    return kept.Picture.Pixels.size() + kept.Coverage.Clear.size() * sizeof(ClearBand);
}

}  // namespace

const KeptPicture* KeptPictures::Find(std::uint64_t key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end()) return nullptr;
    // Splicing moves the node itself, so the iterator in the map still holds.
    _order.splice(_order.begin(), _order, found->second);
    return &found->second->second;
}

void KeptPictures::Keep(std::uint64_t key, KeptPicture picture) {
    if (const auto known = _byKey.find(key); known != _byKey.end()) Erase(known->second);
    const std::size_t bytes = BytesOf(picture);
    // Also lets the loop below end: an emptied list always has room.
    if (bytes > _mostBytes) return;
    while (_bytes + bytes > _mostBytes) Erase(std::prev(_order.end()));
    _order.emplace_front(key, std::move(picture));
    _byKey.emplace(key, _order.begin());
    _bytes += bytes;
}

KeptPictures::Order::iterator KeptPictures::Erase(Order::iterator kept) {
    // Size and key are read from the entry, so it is erased last.
    _bytes -= BytesOf(kept->second);
    _byKey.erase(kept->first);
    return _order.erase(kept);
}

}  // namespace Engine
