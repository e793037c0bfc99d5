#include "engine/contact/collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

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
    bool IsCircle = false, Listens = false, HasChanged = false;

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

struct Pair {
    struct Side {
        int Body;
        std::uint64_t Serial;
        ObjectRef Object;
    };

    Side First, Second;
    bool IsTrigger;

    auto Key() const { return std::tuple(First.Serial, Second.Serial, IsTrigger); }
    bool operator<(const Pair& other) const { return Key() < other.Key(); }
    bool operator==(const Pair& other) const { return Key() == other.Key(); }
};

bool IsPresent(const ObjectRef& object) {
    return object && object->IsActiveInScene() && !object->IsBeingDestroyed();
}

}  // namespace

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
    }

    void Remove(Collider& collider) {
        Body& body = _bodies[collider._body];
        if (body.Proxy != b2_nullNode) _tree.DestroyProxy(body.Proxy);
        // The shapes keep their stale vertices: a reused body is reshaped before it is read.
        body.Source = nullptr;
        body.Listens = body.HasChanged = false;
        body.Known = {};
        body.Proxy = b2_nullNode;
        _freeBodies.push_back(collider._body);
    }

    // Brings the shapes up to date with their objects.
    void Sync() {
        for (std::size_t index = 0; index < _bodies.size(); ++index) {
            Body& body = _bodies[index];
            if (!body.Source) continue;
            const Collider& source = *body.Source;
            const Vec2 size = body.IsCircle ? Vec2(2 * static_cast<const CircleCollider&>(source).Radius)
                                            : static_cast<const BoxCollider&>(source).Size;
            const Settings now{source.Offset, size, source.IsTrigger, source.Object->PlacementVersion()};
            if (now == body.Known) continue;
            body.Known = now;
            Reshape(body, index);
        }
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
        const std::vector<Pair> before = std::move(_pairs);
        _pairs = FindPairs(before);

        for (const Pair& pair : before)
            if (pair.IsTrigger && !std::binary_search(_pairs.begin(), _pairs.end(), pair)) TellExit(pair);
        for (const Pair& pair : _pairs) {
            const bool isNew = !std::binary_search(before.begin(), before.end(), pair);
            if (pair.IsTrigger)
                Tell(pair, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
            else if (isNew)
                Tell(pair, &Component::OnCollisionEnter);
        }
    }

private:
    void Reshape(Body& body, std::size_t index) {
        const GameObject& object = *body.Source->Object;
        const Affine& world = object.WorldTransform();
        const Vec2 half = glm::abs(body.Known.Size) * Vec2(glm::length(world.AxisX), glm::length(world.AxisY)) * 0.5f;
        body.HasChanged = true;
        body.Listens = object.ListensToContacts();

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
        if (body.Proxy == b2_nullNode)
            body.Proxy = _tree.CreateProxy(body.Extent, reinterpret_cast<void*>(index));
        else
            _tree.MoveProxy(body.Proxy, body.Extent, b2Vec2(0, 0));
    }

    bool IsCurrent(const Pair::Side& side) const { return _bodies[side.Body].Serial == side.Serial; }

    // Pairs in which nothing changed still touch; only what moved or appeared is searched around.
    std::vector<Pair> FindPairs(const std::vector<Pair>& before) {
        const auto isAtRest = [this](const Pair::Side& side) { return IsCurrent(side) && !At(side.Body).HasChanged; };
        std::vector<Pair> pairs;
        std::ranges::copy_if(before, std::back_inserter(pairs),
                             [&](const Pair& pair) { return isAtRest(pair.First) && isAtRest(pair.Second); });

        for (int index = 0; index < std::ssize(_bodies); ++index) {
            const Body& body = _bodies[index];
            if (!body.HasChanged || body.Proxy == b2_nullNode) continue;
            ForEachNear(body.Extent, [&](int other) {
                const bool isFoundFromOtherSide = At(other).HasChanged && other <= index;
                if (!isFoundFromOtherSide && AreTouching(body, At(other))) pairs.push_back(MakePair(index, other));
            });
        }
        for (Body& body : _bodies) body.HasChanged = false;
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    static bool AreTouching(const Body& a, const Body& b) {
        return (a.Listens || b.Listens) && b2TestOverlap(a.Extent, b.Extent) && a.Source->Object != b.Source->Object &&
               b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, a.Placement, b.Placement);
    }

    Pair MakePair(int first, int second) const {
        if (At(first).Serial > At(second).Serial) std::swap(first, second);
        const Body &a = At(first), &b = At(second);
        return {{first, a.Serial, a.Source->Object},
                {second, b.Serial, b.Source->Object},
                a.Known.IsTrigger || b.Known.IsTrigger};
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
    std::vector<int> _freeBodies;
    std::vector<Pair> _pairs;
    std::uint64_t _lastSerial = 0;
};

void Collider::OnEnable() {
    ContactWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    ContactWorld::Get().Remove(*this);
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
