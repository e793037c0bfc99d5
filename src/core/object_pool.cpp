/*
 * Keeps spare game objects by name, so that they can be used again instead of created anew. The
 * shipped configuration lists the names and how many spares to make ahead, and Fill makes them,
 * inactive, under a root that outlives scenes. GetObeject hands out the oldest living spare or,
 * failing that, creates an object; InPool takes objects back. In dynamic mode both also update the
 * configuration, which SaveToJson writes out.
 */
#include "core/object_pool.h"

#include <algorithm>

#include "core/config/shipped_json.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"

namespace Tessimar {

void Fields(auto& field, ObjectDataArray& entry) {
    field("Index", entry.Index);
    field("Name", entry.Name);
    field("MaxCount", entry.MaxCount);
    field("IsInPool", entry.IsInPool);
}

void Fields(auto& field, ObjectPool::Rootobject& root) {
    field("IsDynamicMode", root.IsDynamicMode);
    field("ObjectDataArray", root.ObjectDataArray);
}

namespace {

constexpr const char* Resource = "GameDataJson/OPD";
constexpr Vec3 UnusedPlace{-100, 100, 0};
constexpr Vec3 ReturnedPlace{-100, -100, 0};

}  // namespace

ObjectPool& ObjectPool::GetInstance() {
    // The instances made in advance may ask for the pool as they are created, so it is in place before them.
    static Engine::ProcessState::Lazy<ObjectPool> instance;
    return instance.Get([] { return new ObjectPool(ShippedData::Read<Rootobject>(Resource)); },
                        [](auto& made) { made.Prewarm(); });
}

ObjectPool::ObjectPool(Rootobject configuration)
    : _rootobject(std::move(configuration)), _root(GameObject::Create("ObjectPool")) {
    _root->StoreAcrossScenes();
    // Gives each pooled entry its empty queue, which Fill looks up with at() and so needs
    // beforehand. Entries with IsInPool off get none, and don't count as duplicates.
    for (const ObjectDataArray& entry : _rootobject.ObjectDataArray)
        if (entry.IsInPool && !_spares.try_emplace(entry.Name).second)
            throw std::runtime_error(fmt::format("the object pool lists \"{}\" twice", entry.Name));
}

void ObjectPool::Prewarm() {
    for (const ObjectDataArray& entry : _rootobject.ObjectDataArray) Fill(entry);
}

void ObjectPool::AddFullBlockObjectToPool() {
    for (const char* name : {"Block/empty", "Block/blood", "Block/cloud"})
        if (const ObjectDataArray* entry = GetObjectDataByName(name)) Fill(*entry);
}

void ObjectPool::Fill(const ObjectDataArray& entry) {
    if (!entry.IsInPool) return;
    std::deque<ObjectRef>& spares = _spares.at(entry.Name);
    // Only tops up: with a MaxCount of 5 and 3 spares waiting it makes 2, and a full queue is left
    // alone, so filling again is harmless.
    while (std::ssize(spares) < entry.MaxCount) {
        spares.push_back(MyTools::CreateGameObject(entry.Name, UnusedPlace, _root));
        spares.back()->SetActive(false);
    }
}

ObjectRef ObjectPool::TakeSpare(const std::string& name) {
    std::deque<ObjectRef>& spares = _spares.at(name);
    while (!spares.empty()) {
        // A copy, since pop_front destroys the queue's own element. Spares destroyed while they
        // waited are dropped here until a living one turns up.
        const ObjectRef oldest = spares.front();
        const bool isAlive = oldest && !oldest->IsBeingDestroyed();
        if (!isAlive) Log::Info("{}= null\n{}", name, spares.size());
        spares.pop_front();
        if (isAlive) return oldest;
    }
    return {};
}

ObjectRef ObjectPool::GetObeject(const std::string& name, Vec3 position, ObjectRef parent) {
    if (!IsPooled(name)) {
        if (_rootobject.IsDynamicMode) {
            auto& entries = _rootobject.ObjectDataArray;
            entries.push_back({.Index = static_cast<int>(entries.size()), .Name = name, .IsInPool = true});
            _spares.try_emplace(name);
        }
    } else if (const ObjectRef spare = TakeSpare(name)) {
        if (parent) spare->SetParent(parent);
        spare->SetPosition(position);
        // Activated last, so that the object is already under its new parent and in its place when
        // it becomes active.
        spare->SetActive(true);
        return spare;
    } else if (!parent) {
        Log::Error("所有对象池的物体必须拥有一个非持久化的父类，否则无法被初始化与回收");
    }
    return MyTools::CreateGameObject(name, position, parent);
}

void ObjectPool::InPool(const std::string& name, ObjectRef object) {
    object->SetPosition(ReturnedPlace);
    object->SetParent(_root);
    if (!IsPooled(name)) return;

    std::deque<ObjectRef>& spares = _spares.at(name);
    // An object returned twice must not be queued twice, or two later requests would be given the
    // same one.
    if (std::ranges::count(spares, object) > 0) return;
    spares.push_back(object);
    object->SetActive(false);

    ObjectDataArray* entry = _rootobject.IsDynamicMode ? GetObjectDataByName(name) : nullptr;
    // Remembers the most spares that ever waited at once: with a MaxCount of 3, a fifth waiting
    // spare raises it to 5. It never shrinks.
    if (entry) entry->MaxCount = std::max(entry->MaxCount, static_cast<int>(spares.size()));
}

ObjectDataArray* ObjectPool::GetObjectDataByName(const std::string& name) {
    const auto found = std::ranges::find(_rootobject.ObjectDataArray, name, &ObjectDataArray::Name);
    return found == _rootobject.ObjectDataArray.end() ? nullptr : &*found;
}

void ObjectPool::SaveToJson() const {
    ShippedData::WriteDraft(Resource, _rootobject);
}

void dieToPool::OnDestroy() {
    Object->SetName(afterDieName);
    ObjectPool::GetInstance().InPool(afterDieName, Object);
}

}  // namespace Tessimar
