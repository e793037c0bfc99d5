// A node of the scene: a name, a tag, a placement, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

class RectTransform;

class GameObject final : public Tracked {
public:
    // An empty, active object at the parent's origin, or at the top of the scene.
    static ObjectRef Create(std::string name, ObjectRef parent = {});

    // The first active object of exactly that name ("/" is part of the name), or none. Scale 0 is still found.
    static ObjectRef Find(std::string_view name);

    // Like Find, for what the scene must hold: throws an error that names the missing object.
    static ObjectRef Require(std::string_view name);
    static std::vector<ObjectRef> FindWithTag(std::string_view tag);
    static std::vector<ObjectRef> Roots();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // "Untagged" at first.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // The object's own flag; IsActiveInScene also asks its parents.
    bool IsActive() const { return _active; }
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    // Takes the object and its children away at the end of the frame in which `delay` scaled seconds are over.
    void Destroy(float delay = 0);
    bool IsBeingDestroyed() const;

    // Lets a top-level object and its children survive scene loads, with their tweens and timers.
    void KeepAcrossScenes();

    // The same for a store of spare objects, whose tweens and timers end with each scene.
    void StoreAcrossScenes();

    // Family.
    ObjectRef Parent() const { return _parent; }
    void SetParent(ObjectRef parent, bool keepWorldPlacement = true);
    std::vector<ObjectRef> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    ObjectRef ChildAt(int index) const;

    // A child by name or "a/b" path, inactive ones included: Child gives none when it is missing, RequireChild throws.
    ObjectRef Child(std::string_view path) const;
    ObjectRef RequireChild(std::string_view path) const;

    // True for `ancestor` itself too.
    bool IsInside(ObjectRef ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Placement. Z only orders drawing (smaller is in front); it adds up from the parents and is never scaled.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // Degrees about z, not wrapped.
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    // Degrees about y, as a card turns: 90 is edge on, 180 is mirrored.
    float LocalRotationY() const { return _localRotationY; }
    void SetLocalRotationY(float degrees);

    // From this object's space to the world's (or, under a canvas, to interface space).
    const Affine& WorldTransform() const;

    // Changes whenever the world placement may have.
    unsigned PlacementVersion() const;

    // The rectangle of an interface object; none for others.
    Handle<RectTransform> Rect() const { return _rect; }

    // Components.
    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, Component::InterestsOf<T>());
        return component;
    }

    // The first component that is a T, or none.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    // Every T on this object and below it, inactive ones included, parents first.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        VisitComponents([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }

    template <class T>
    Handle<T> GetInChildren() const {
        const auto found = GetAllInChildren<T>();
        return found.empty() ? Handle<T>() : found.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Whether a component here wants to hear of contacts, or of staying ones in particular, and the telling of those
    // that do.
    bool ListensToContacts() const;
    bool HearsContactStays() const;
    void TellContact(void (Component::*callback)(ObjectRef), ObjectRef other);

    // Tweens and timers whose target is this object. Its renderer and its children are targets of their own.
    ObjectTweens Tweens() { return ObjectTweens(this); }
    Tween After(float seconds, Action action) { return Tweens().After(seconds, std::move(action)); }

    // An interface object has a rectangle or lies below one; its changes may change what a finger meets.
    bool IsInInterface() const { return _rect || _isBelowRect; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Stage;

    enum class Survival { None, Kept, Stored };

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    void Attach(Component* component, Component::Interests interests);
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void MarkActivity(std::vector<Handle<Component>>& affected);
    void InvalidatePlacement();

    void NoteInterfaceChange() const;
    void RefreshBelowRect();
    std::vector<GameObject*>& Siblings() const;
    static GameObject* FindAmong(const std::vector<GameObject*>& objects, std::string_view name);

    std::string _name, _tag = "Untagged";
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Handle<RectTransform> _rect;
    Vec3 _localPosition{0}, _localScale{1};
    float _localRotation = 0, _localRotationY = 0;
    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable unsigned _placementVersion = 0;
    mutable bool _placementStale = true;
    int _placementWatchers = 0;
    bool _active = true, _activeInScene = true, _doomed = false, _isBelowRect = false;
    Survival _survival = Survival::None;
};

// Every live T of the scene, in tree order.
template <class T>
std::vector<Handle<T>> FindComponents() {
    std::vector<Handle<T>> found;
    for (const ObjectRef& root : GameObject::Roots())
        for (const Handle<T>& component : root->GetAllInChildren<T>())
            if (component->Object->IsActiveInScene()) found.push_back(component);
    return found;
}

}  // namespace Engine
