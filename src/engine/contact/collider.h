// Shapes that report contacts. Nothing is ever pushed: objects move by their placement, and the shapes follow it,
// scale and parents included. One that is disabled, inactive or at scale 0 touches nothing.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/noted.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Contact { Trigger, Solid };

namespace Contacts {

// For ShapeField: a shape was edited in place.
void NoteShapeEdit();

}  // namespace Contacts

// A field of a collider's shape. Shapes follow their objects' moves without being asked; an edit of a field is rare
// enough that the next step looks over every shape for it.
template <class T>
using ShapeField = Noted<T, &Contacts::NoteShapeEdit>;

class Collider : public Component {
public:
    ShapeField<bool> IsTrigger;
    ShapeField<Vec2> Offset{Vec2(0)};

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Contact contact) : IsTrigger(contact == Contact::Trigger) {}

private:
    friend class ContactWorld;

    void OnPlacementChanged() override;

    int _body = -1;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size, Contact contact = Contact::Trigger) : Collider(contact), Size(size) {}

    ShapeField<Vec2> Size;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, Contact contact = Contact::Trigger) : Collider(contact), Radius(radius) {}

    ShapeField<float> Radius;
};

struct RayHit {
    ObjectRef Object;
    Vec2 Point;
    float Distance;
};

namespace Contacts {

// Every collider along the ray, nearest first; triggers count, and so do those around the origin (at distance 0).
std::vector<RayHit> CastRay(Vec2 origin, Vec2 direction, float distance);
std::vector<ObjectRef> AtPoint(Vec2 point);

struct Footprint {
    ObjectRef Object;
    Bounds Extent;
};

// Every collider that can touch something now, with the upright box around it.
std::vector<Footprint> All();

// For the runtime: finds the contacts of one fixed step and tells both sides.
void Step();

}  // namespace Contacts
}  // namespace Engine
