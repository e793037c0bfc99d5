// A binary heap whose treatment of equal elements is fixed, since it decides which of two equal paths monsters take:
// an element never passes an equal one, and of two equal children the right one rises.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Tessimar {

enum class HeapType { Min, Max };

template <class T>
class Heap {
public:
    explicit Heap(HeapType heapType) : _heapType(heapType) {}

    int HeapLength() const { return static_cast<int>(_list.size()); }
    void Init() { _list.clear(); }

    void AddT(T element) {
        _list.push_back(std::move(element));
        for (int at = HeapLength() - 1; at > 0 && Precedes(at, ParentOf(at)); at = ParentOf(at))
            std::swap(_list[at], _list[ParentOf(at)]);
    }

    // Takes the root out.
    std::optional<T> GetRootElement() {
        if (_list.empty()) return std::nullopt;
        T root = _list.front();
        RemoveRoot();
        return root;
    }

private:
    static int ParentOf(int at) { return (at - 1) / 2; }

    bool Precedes(int a, int b) const { return _heapType == HeapType::Min ? _list[a] < _list[b] : _list[b] < _list[a]; }

    void RemoveRoot() {
        _list.front() = _list.back();
        _list.pop_back();
        for (int at = 0, left = 1; left < HeapLength(); left = 2 * at + 1) {
            const int child = left + 1 < HeapLength() && !Precedes(left, left + 1) ? left + 1 : left;
            if (!Precedes(child, at)) return;
            std::swap(_list[at], _list[child]);
            at = child;
        }
    }

    HeapType _heapType;
    std::vector<T> _list;
};

}  // namespace Tessimar
