/*
 * Keeps the tree of scene objects and, for each object, its components, activity and placement. A
 * change of activity is marked on the family first and told to the components after, while a move
 * only marks placements stale, to be worked out, parent first, when WorldTransform is next asked.
 * Parent and child point at each other, so _parent and the list that Siblings picks must change
 * together.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"
#include "engine/ui/interface_version.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Multiplies the local scales axis by axis up to the root and takes no account of rotation; null
// counts as 1, which ends the climb.
Vec3 WorldScale(const GameObject* object) {
    return object ? object->LocalScale() * WorldScale(object->Parent().Get()) : Vec3(1);
}

// The local scale that gives `world` under a parent; an axis on which the parent is flat keeps `current`.
Vec3 ScaleUnder(Vec3 parent, Vec3 world, Vec3 current) {
    // A world scale of 6 under a parent of 2 gives 3. Dividing by a parent's 0 would give infinity
    // or NaN, so that axis is left alone.
    for (int axis = 0; axis < 3; ++axis)
        if (parent[axis] != 0) current[axis] = world[axis] / parent[axis];
    return current;
}

void CollectTagged(const ObjectRef& object, std::string_view tag, std::vector<ObjectRef>& found) {
    if (!object->IsActive()) return;
    if (object->Tag() == tag) found.push_back(object);
    for (const ObjectRef& child : object->Children()) CollectTagged(child, tag, found);
}

}  // namespace

ObjectRef GameObject::Create(std::string name, ObjectRef parent) {
    auto* object = new GameObject(std::move(name));
    object->_parent = parent.Get();
    object->_activeInScene = !parent || parent->_activeInScene;
    object->_isBelowRect = parent && parent->IsInInterface();
    object->Siblings().push_back(object);
    object->NoteInterfaceChange();
    return object;
}

// Searches depth first: a match deep inside an earlier object wins over a later sibling. An
// inactive object hides its whole family.
GameObject* GameObject::FindAmong(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* object : objects) {
        if (!object->_active) continue;
        if (object->_name == name) return object;
        if (GameObject* found = FindAmong(object->_children, name)) return found;
    }
    return nullptr;
}

ObjectRef GameObject::Find(std::string_view name) {
    return FindAmong(Stage::Roots(), name);
}

ObjectRef GameObject::Require(std::string_view name) {
    const ObjectRef found = Find(name);
    if (!found) throw std::runtime_error(fmt::format("the scene has no active object named \"{}\"", name));
    return found;
}

std::vector<ObjectRef> GameObject::FindWithTag(std::string_view tag) {
    std::vector<ObjectRef> found;
    for (const ObjectRef& root : Roots()) CollectTagged(root, tag, found);
    return found;
}

std::vector<ObjectRef> GameObject::Roots() {
    return {Stage::Roots().begin(), Stage::Roots().end()};
}

void GameObject::SetActive(bool active) {
    if (active != _active) NoteInterfaceChange();
    _active = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags change before any callback runs, so that each sees the family in its new state.
    std::vector<Handle<Component>> affected;
    MarkActivity(affected);
    for (const Handle<Component>& component : affected) Stage::Refresh(*component);
}

void GameObject::MarkActivity(std::vector<Handle<Component>>& affected) {
    const bool activeInScene = _active && (!_parent || _parent->_activeInScene);
    // From above, the children depend on this flag alone, so the walk can stop where it stays the
    // same: a child already switched off by itself is passed over when its parent is switched off
    // too.
    if (activeInScene == _activeInScene) return;
    _activeInScene = activeInScene;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (GameObject* child : _children) child->MarkActivity(affected);
}

void GameObject::Destroy(float delay) {
    Stage::ScheduleDestruction(*this, delay);
}

bool GameObject::IsBeingDestroyed() const {
    return _doomed || (_parent && _parent->IsBeingDestroyed());
}

void GameObject::KeepAcrossScenes() {
    _survival = Survival::Kept;
}

void GameObject::StoreAcrossScenes() {
    _survival = Survival::Stored;
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Stage::Roots();
}

void GameObject::SetParent(ObjectRef parent, bool keepWorldPlacement) {
    if (parent.Get() == _parent) return;
    if (parent && parent->IsInside(this)) throw std::logic_error(_name + " cannot become a child of its own family");

    // Read while the old parent is still in place, since all three are worked out through it.
    const Vec3 position = Position(), scale = WorldScale(this);
    const float rotation = Rotation();
    // Noted on both sides of the move, as the object may be in the interface only before it or
    // only after.
    NoteInterfaceChange();
    // Must come before _parent changes, or Siblings would give the new list and the old one would
    // keep the object.
    std::erase(Siblings(), this);
    _parent = parent.Get();
    _survival = Survival::None;
    Siblings().push_back(this);
    RefreshBelowRect();
    NoteInterfaceChange();
    InvalidatePlacement();
    if (_rect) _rect->Apply();
    if (keepWorldPlacement) {
        SetLocalScale(ScaleUnder(WorldScale(_parent), scale, _localScale));
        SetRotation(rotation);
        SetPosition(position);
    }
    // Last, so that the callbacks it sets off find the new parent and placement complete.
    RefreshActivity();
}

std::vector<ObjectRef> GameObject::Children() const {
    return {_children.begin(), _children.end()};
}

ObjectRef GameObject::ChildAt(int index) const {
    return _children.at(index);
}

ObjectRef GameObject::Child(std::string_view path) const {
    // Instances are named by their template's path, so a "/" may belong to a name as well as separate two.
    for (GameObject* child : _children) {
        // For "a/b/c", a child "a" is searched for "b/c"; if that finds nothing, the loop goes on,
        // and a child "a/b" is searched for "c".
        const std::string& name = child->_name;
        if (name == path) return child;
        if (path.size() > name.size() && path[name.size()] == '/' && path.starts_with(name))
            if (const ObjectRef found = child->Child(path.substr(name.size() + 1))) return found;
    }
    return {};
}

ObjectRef GameObject::RequireChild(std::string_view path) const {
    const ObjectRef found = Child(path);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", _name, path));
    return found;
}

bool GameObject::IsInside(ObjectRef ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsInside(ancestor));
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    NoteInterfaceChange();
    std::vector<GameObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the object is taken out: of three siblings two remain, so 3 becomes 2 and puts
    // it at the end. SetAsLastSibling counts on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

const Affine& GameObject::WorldTransform() const {
    if (!_placementStale) return _world;
    // A turn about the y axis shows as a narrower width: 60 degrees halves it, 180 mirrors it.
    const float turn = _localRotationY == 0 ? 1 : std::cos(Radians(_localRotationY));
    _world = {Rotated({_localScale.x, 0}, _localRotation), Rotated({0, _localScale.y}, _localRotation),
              Vec2(_localPosition)};
    // Applied after the rotation, to the x part of both axes, so it narrows along the parent's x
    // and not the object's own.
    _world.AxisX.x *= turn;
    _world.AxisY.x *= turn;
    _worldZ = _localPosition.z;
    if (_parent) {
        // This call also brings the parent's _worldZ up to date, so the next line must come after
        // it.
        _world = _parent->WorldTransform() * _world;
        _worldZ += _parent->_worldZ;
    }
    _placementStale = false;
    ++_placementVersion;
    return _world;
}

unsigned GameObject::PlacementVersion() const {
    // Brings a stale placement up to date first, or a move would not show in the number yet.
    // Several moves with no reading in between raise it by one.
    WorldTransform();
    return _placementVersion;
}

void GameObject::InvalidatePlacement() {
    NoteInterfaceChange();
    // The children of a stale object are always stale too.
    if (_placementStale) return;
    // Set before the watchers are told, so that one that asks for the position gets it worked out
    // anew.
    _placementStale = true;
    if (_placementWatchers > 0)
        for (const auto& component : _components) component->OnPlacementChanged();
    for (GameObject* child : _children) child->InvalidatePlacement();
}

Vec3 GameObject::Position() const {
    const Vec2 origin = WorldTransform().Origin;
    return {origin, _worldZ};
}

void GameObject::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    const Vec3 now = Position();
    // Depth simply adds up, untouched by scale: under an upright parent at x 10 and z 5 with scale
    // 2, world x 16 and z 7 become local 3 and 2.
    const Affine& frame = _parent->WorldTransform();
    Vec3 local(frame.Inverse().Apply(Vec2(position)), position.z - _parent->_worldZ);

    // An axis that does not move keeps its exact value, so that rounding never makes anything creep off its row.
    const bool isUpright = frame.AxisX.y == 0 && frame.AxisY.x == 0;
    // Under a turned parent one world axis draws on both local ones, so an unchanged world value
    // says nothing about a local one; there the computed values stand.
    for (int axis = 0; axis < 3; ++axis)
        if (position[axis] == now[axis] && isUpright) local[axis] = _localPosition[axis];
    SetLocalPosition(local);
}

void GameObject::SetX(float x) {
    SetPosition({x, Position().y, Position().z});
}

void GameObject::SetY(float y) {
    SetPosition({Position().x, y, Position().z});
}

void GameObject::SetZ(float z) {
    SetPosition({Vec2(Position()), z});
}

// A setter that changes nothing leaves the placement current: much of the interface sets itself again every frame.
void GameObject::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    InvalidatePlacement();
    if (_rect) _rect->FollowLocalPosition();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    InvalidatePlacement();
}

float GameObject::Rotation() const {
    return _localRotation + (_parent ? _parent->Rotation() : 0);
}

void GameObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0));
}

void GameObject::SetLocalRotation(float degrees) {
    if (degrees == _localRotation) return;
    _localRotation = degrees;
    InvalidatePlacement();
}

void GameObject::SetLocalRotationY(float degrees) {
    if (degrees == _localRotationY) return;
    _localRotationY = degrees;
    InvalidatePlacement();
}

void GameObject::Attach(Component* component, Component::Interests interests) {
    _components.emplace_back(component);
    component->Object = this;
    component->_interests = interests;
    NoteInterfaceChange();
    if (auto* rect = dynamic_cast<RectTransform*>(component)) {
        _rect = rect;
        for (GameObject* child : _children) child->RefreshBelowRect();
        rect->Apply();
    }
    // Its colliders look for contacts again, now that someone listens.
    if (interests.Contacts) InvalidatePlacement();
    // May run OnCreate and OnEnable at once, so Object, the interests and the rect must be in
    // place by now.
    Stage::Refresh(*component);
}

// Visits parents before children, inactive ones included. The lists are walked directly, so the
// callback must not attach components or move objects within this family.
void GameObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) visit(*component);
    for (const GameObject* child : _children) child->VisitComponents(visit);
}

void GameObject::NoteInterfaceChange() const {
    if (IsInInterface()) Interface::NoteChange();
}

void GameObject::RefreshBelowRect() {
    const bool isBelowRect = _parent && _parent->IsInInterface();
    if (isBelowRect == _isBelowRect) return;
    _isBelowRect = isBelowRect;
    // An object with a rect puts its children in the interface by itself, so nothing changes for
    // them.
    if (!_rect)
        for (GameObject* child : _children) child->RefreshBelowRect();
}

bool GameObject::ListensToContacts() const {
    return std::ranges::any_of(_components, [](const auto& component) { return component->_interests.Contacts; });
}

bool GameObject::HearsContactStays() const {
    return std::ranges::any_of(_components, [](const auto& component) { return component->_interests.Stays; });
}

void GameObject::TellContact(void (Component::*callback)(ObjectRef), ObjectRef other) {
    // The count is taken first: a component attached by a callback is not told of this contact,
    // and an index stays good when the list grows.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._interests.Contacts && component._started)
            GuardedFor(*this, [&] { (component.*callback)(other); });
    }
}

}  // namespace Engine
