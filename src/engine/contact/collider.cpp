#include "engine/contact/collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// Anything thinner counts as scale 0.
constexpr float SmallestExtent = 1e-4f;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

// What a collider's fields were when its shape was last worked out.
struct Settings {
    Vec2 Offset, Size;
    bool IsTrigger;
    unsigned PlacementVersion;

    bool operator==(const Settings&) const = default;
};

// A live collider, as a shape in the world.
struct Body {
    Collider* Source = nullptr;
    bool IsCircle = false, Listens = false, HearsStays = false;

    // Waits for the next look at its collider; reshaped since the last step; to be searched around for new pairs.
    bool IsQueued = false, HasChanged = false, IsRegrouped = false;

    // Rises with every collider that is enabled: it orders contacts, and tells a reused collider from its last life.
    std::uint64_t Serial = 0;
    Settings Known{};
    b2CircleShape Circle;
    b2PolygonShape Box;
    b2Transform Placement;
    b2AABB Extent;
    int Proxy = b2_nullNode;

    const b2Shape& Shape() const { return IsCircle ? static_cast<const b2Shape&>(Circle) : Box; }
};

// Two shapes whose loose boxes in the tree overlap, one of them listening: a contact that is, or may soon be.
struct Pair {
    struct Side {
        int Body;
        std::uint64_t Serial;
        ObjectRef Object;
    };

    // The side with the older serial comes first, and pairs are kept in the order of their serials.
    Side First, Second;

    // As at the last step, and as now; a pair whose kind changed ends and begins again.
    bool WasTouching = false, WasTrigger = false, IsTouching = false, IsTrigger = false, IsGone = false;

    auto Key() const { return std::pair(First.Serial, Second.Serial); }
    bool HasEnded() const { return WasTouching && WasTrigger && !GoesOn(); }
    bool HasBegun() const { return IsTouching && !GoesOn(); }
    bool GoesOn() const { return WasTouching && IsTouching && WasTrigger == IsTrigger; }
};

bool IsPresent(const ObjectRef& object) {
    return object && object->IsActiveInScene() && !object->IsBeingDestroyed();
}

}  // namespace

// Keeps the shapes of the live colliders in a tree, and the pairs that may touch, so that a step costs what moved and
// what touches, not what exists.
class ContactWorld {
public:
    static ContactWorld& Get() {
        static ContactWorld world;
        return world;
    }

    void Add(Collider& collider) {
        if (_freeBodies.empty()) {
            _freeBodies.push_back(static_cast<int>(_bodies.size()));
            _bodies.emplace_back();
        }
        collider._body = _freeBodies.back();
        _freeBodies.pop_back();
        Body& body = _bodies[collider._body];
        body.Source = &collider;
        body.IsCircle = dynamic_cast<CircleCollider*>(&collider) != nullptr;
        body.Serial = ++_lastSerial;
        Queue(collider._body);
    }

    void Remove(Collider& collider) {
        Body& body = _bodies[collider._body];
        if (body.Proxy != b2_nullNode) _tree.DestroyProxy(body.Proxy);
        // The shapes keep their stale vertices: a reused body is reshaped before it is read. Its pairs end at the next
        // step; until then, the serial still names it, so that the pairs of this step are told as they were found.
        body.Source = nullptr;
        body.Listens = false;
        body.Known = {};
        body.Proxy = b2_nullNode;
        MarkChanged(collider._body);
        _freeBodies.push_back(collider._body);
    }

    // Another look at the collider's shape before the next step or ray.
    void Queue(int index) {
        Body& body = _bodies[index];
        if (std::exchange(body.IsQueued, true)) return;
        _queued.push_back(index);
    }

    void NoteShapeEdit() { ++_shapeEdits; }

    // Brings the shapes of the colliders that moved or were edited up to date.
    void Sync() {
        if (_shapeEdits != _shapeEditsSeen) {
            _shapeEditsSeen = _shapeEdits;
            for (int index = 0; index < std::ssize(_bodies); ++index)
                if (_bodies[index].Source) Queue(index);
        }
        for (const int index : _queued) {
            Body& body = _bodies[index];
            body.IsQueued = false;
            if (!body.Source) continue;
            const Collider& source = *body.Source;
            const Vec2 size = body.IsCircle ? Vec2(2 * static_cast<const CircleCollider&>(source).Radius)
                                            : Vec2(static_cast<const BoxCollider&>(source).Size);
            const Settings now{source.Offset, size, source.IsTrigger, source.Object->PlacementVersion()};
            if (now == body.Known) continue;
            body.Known = now;
            Reshape(body, index);
        }
        _queued.clear();
    }

    template <class Visit>
    void ForEachNear(const b2AABB& extent, Visit visit) const {
        struct Query {
            bool QueryCallback(int proxy) {
                Found(static_cast<int>(reinterpret_cast<std::uintptr_t>(Tree.GetUserData(proxy))));
                return true;
            }

            const b2DynamicTree& Tree;
            Visit& Found;
        } query{_tree, visit};
        _tree.Query(&query, extent);
    }

    const Body& At(int index) const { return _bodies[index]; }
    const std::vector<Body>& Bodies() const { return _bodies; }

    void Step() {
        Sync();
        UpdatePairs();

        // The pairs that ended are told first, then those that began or go on, each in the order of their serials.
        // Callbacks may add, remove and move colliders: that changes the bodies, never the pairs, until the next step.
        std::vector<Pair> ended;
        for (const Pair& pair : _pairs)
            if (pair.HasEnded()) ended.push_back(pair);
        std::erase_if(_pairs, [](const Pair& pair) { return pair.IsGone; });
        for (const Pair& pair : ended) TellExit(pair);
        for (std::size_t index = 0; index < _pairs.size(); ++index) {
            const Pair& pair = _pairs[index];
            if (!pair.IsTouching) continue;
            if (!pair.IsTrigger) {
                if (pair.HasBegun()) Tell(pair, &Component::OnCollisionEnter);
            } else if (pair.HasBegun()) {
                Tell(pair, &Component::OnTriggerEnter);
            } else if (HearsStays(pair)) {
                Tell(pair, &Component::OnTriggerStay);
            }
        }
    }

private:
    void MarkChanged(int index) {
        if (!std::exchange(_bodies[index].HasChanged, true)) _changed.push_back(index);
    }

    void MarkRegrouped(int index) {
        if (!std::exchange(_bodies[index].IsRegrouped, true)) _regrouped.push_back(index);
    }

    void Reshape(Body& body, int index) {
        const GameObject& object = *body.Source->Object;
        const Affine& world = object.WorldTransform();
        const Vec2 half = glm::abs(body.Known.Size) * Vec2(glm::length(world.AxisX), glm::length(world.AxisY)) * 0.5f;
        MarkChanged(index);
        // One that starts to listen may pair with shapes that it lay beside unheard.
        if (!std::exchange(body.Listens, object.ListensToContacts()) && body.Listens) MarkRegrouped(index);
        body.HearsStays = object.HearsContactStays();

        const Vec2 center = world.Apply(body.Known.Offset);
        if (!(half.x > SmallestExtent && half.y > SmallestExtent && std::isfinite(center.x + center.y))) {
            if (body.Proxy != b2_nullNode) _tree.DestroyProxy(body.Proxy);
            body.Proxy = b2_nullNode;
            return;
        }
        body.Circle.m_radius = std::max(half.x, half.y);
        body.Box.SetAsBox(half.x, half.y);
        body.Box.m_radius = 0;  // The library would add a skin, which is for bodies that get pushed.
        const Vec2 axis = glm::normalize(world.AxisX);
        body.Placement.p = ToBox2d(center);
        body.Placement.q.c = axis.x;
        body.Placement.q.s = axis.y;
        body.Shape().ComputeAABB(&body.Extent, body.Placement, 0);
        // The tree keeps a loose box around each shape, and moves it only when the shape leaves it.
        if (body.Proxy == b2_nullNode) {
            body.Proxy = _tree.CreateProxy(body.Extent, reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
            MarkRegrouped(index);
        } else if (_tree.MoveProxy(body.Proxy, body.Extent, b2Vec2(0, 0))) {
            MarkRegrouped(index);
        }
    }

    bool IsCurrent(const Pair::Side& side) const { return _bodies[side.Body].Serial == side.Serial; }
    bool IsLive(const Pair::Side& side) const { return IsCurrent(side) && _bodies[side.Body].Source; }

    // Two live shapes in the tree may pair when one of them listens; their loose boxes overlap.
    bool MayPair(int first, int second) const {
        const Body &a = At(first), &b = At(second);
        return a.Proxy != b2_nullNode && b.Proxy != b2_nullNode && (a.Listens || b.Listens) &&
               a.Source->Object != b.Source->Object &&
               b2TestOverlap(_tree.GetFatAABB(a.Proxy), _tree.GetFatAABB(b.Proxy));
    }

    static bool AreTouching(const Body& a, const Body& b) {
        return b2TestOverlap(a.Extent, b.Extent) &&
               b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, a.Placement, b.Placement);
    }

    // Looks again at the pairs that have a side that changed, and finds the new ones around what left its loose box.
    void UpdatePairs() {
        for (Pair& pair : _pairs) {
            pair.WasTouching = pair.IsTouching;
            pair.WasTrigger = pair.IsTrigger;
            if (!At(pair.First.Body).HasChanged && !At(pair.Second.Body).HasChanged) continue;
            if (!IsLive(pair.First) || !IsLive(pair.Second) || !MayPair(pair.First.Body, pair.Second.Body)) {
                pair.IsGone = true;
                pair.IsTouching = false;
                continue;
            }
            Evaluate(pair);
        }

        std::vector<Pair> found;
        for (const int index : _regrouped) {
            if (!At(index).Source || At(index).Proxy == b2_nullNode) continue;
            ForEachNear(_tree.GetFatAABB(At(index).Proxy), [&](int other) {
                const bool isFoundFromOtherSide = At(other).IsRegrouped && other < index;
                if (other == index || isFoundFromOtherSide || !MayPair(index, other)) return;
                Pair pair = MakePair(index, other);
                if (!std::ranges::binary_search(_pairs, pair.Key(), {}, &Pair::Key)) found.push_back(pair);
            });
        }
        for (const int index : _regrouped) _bodies[index].IsRegrouped = false;
        for (const int index : _changed) _bodies[index].HasChanged = false;
        _regrouped.clear();
        _changed.clear();
        if (found.empty()) return;

        for (Pair& pair : found) Evaluate(pair);
        std::ranges::sort(found, {}, &Pair::Key);
        const auto middle = static_cast<std::ptrdiff_t>(_pairs.size());
        _pairs.insert(_pairs.end(), found.begin(), found.end());
        std::inplace_merge(_pairs.begin(), _pairs.begin() + middle, _pairs.end(),
                           [](const Pair& a, const Pair& b) { return a.Key() < b.Key(); });
    }

    void Evaluate(Pair& pair) const {
        const Body &a = At(pair.First.Body), &b = At(pair.Second.Body);
        pair.IsTouching = AreTouching(a, b);
        pair.IsTrigger = a.Known.IsTrigger || b.Known.IsTrigger;
    }

    Pair MakePair(int first, int second) const {
        if (At(first).Serial > At(second).Serial) std::swap(first, second);
        const Body &a = At(first), &b = At(second);
        return {{first, a.Serial, a.Source->Object}, {second, b.Serial, b.Source->Object}};
    }

    // A stay that neither side overrides would call only empty defaults.
    bool HearsStays(const Pair& pair) const {
        const auto hears = [this](const Pair::Side& side) { return IsCurrent(side) && At(side.Body).HearsStays; };
        return hears(pair.First) || hears(pair.Second);
    }

    void Tell(const Pair& pair, void (Component::*callback)(ObjectRef)) const {
        const auto isThere = [this](const Pair::Side& side) { return IsCurrent(side) && IsPresent(side.Object); };
        if (!isThere(pair.First) || !isThere(pair.Second)) return;
        pair.First.Object->TellContact(callback, pair.Second.Object);
        pair.Second.Object->TellContact(callback, pair.First.Object);
    }

    // Nobody is told of an object that can no longer be read.
    static void TellExit(const Pair& pair) {
        const ObjectRef &first = pair.First.Object, &second = pair.Second.Object;
        if (!first || !second) return;
        const bool isSecondPresent = IsPresent(second);
        if (IsPresent(first)) first->TellContact(&Component::OnTriggerExit, second);
        if (isSecondPresent) second->TellContact(&Component::OnTriggerExit, first);
    }

    b2DynamicTree _tree;
    std::vector<Body> _bodies;
    std::vector<int> _freeBodies, _queued, _changed, _regrouped;

    // Every pair whose loose boxes overlap, in the order of their serials.
    std::vector<Pair> _pairs;
    std::uint64_t _lastSerial = 0;
    unsigned _shapeEdits = 0, _shapeEditsSeen = 0;
};

void Collider::OnEnable() {
    ContactWorld::Get().Add(*this);
    WatchPlacement(true);
}

void Collider::OnDisable() {
    WatchPlacement(false);
    ContactWorld::Get().Remove(*this);
}

void Collider::OnPlacementChanged() {
    ContactWorld::Get().Queue(_body);
}

void Contacts::NoteShapeEdit() {
    ContactWorld::Get().NoteShapeEdit();
}

std::vector<RayHit> Contacts::CastRay(Vec2 origin, Vec2 direction, float distance) {
    ContactWorld& world = ContactWorld::Get();
    world.Sync();

    const Vec2 heading = Normalized(direction), end = origin + heading * distance;
    const b2RayCastInput ray{ToBox2d(origin), ToBox2d(end), 1};
    std::vector<RayHit> hits;
    world.ForEachNear({ToBox2d(glm::min(origin, end)), ToBox2d(glm::max(origin, end))}, [&](int index) {
        const Body& body = world.At(index);
        b2RayCastOutput output{};
        if (!body.Shape().TestPoint(body.Placement, ray.p1) && !body.Shape().RayCast(&output, ray, body.Placement, 0))
            return;
        const float reach = output.fraction * distance;
        hits.push_back({body.Source->Object, origin + heading * reach, reach});
    });
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::vector<ObjectRef> Contacts::AtPoint(Vec2 point) {
    std::vector<ObjectRef> objects;
    for (const RayHit& hit : CastRay(point, {1, 0}, 0)) objects.push_back(hit.Object);
    return objects;
}

std::vector<Contacts::Footprint> Contacts::All() {
    ContactWorld& world = ContactWorld::Get();
    world.Sync();
    std::vector<Footprint> found;
    for (const Body& body : world.Bodies()) {
        if (body.Proxy == b2_nullNode) continue;
        const auto& [low, high] = body.Extent;
        found.push_back({body.Source->Object, {{low.x, low.y}, {high.x, high.y}}});
    }
    return found;
}

void Contacts::Step() {
    ContactWorld::Get().Step();
}

}  // namespace Engine
