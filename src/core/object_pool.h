// Spare instances of the most often made objects, kept across scenes. An instance is named by its template's path,
// and that name is its key here. Which paths are pooled is set in assets/tables/OPD.json.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

struct ObjectDataArray {
    int Index = 0;
    std::string Name;
    int MaxCount = 0;  // how many are made in advance; no limit on how many are kept
    bool IsInPool = false;
};

class ObjectPool {
public:
    struct Rootobject {
        // Pools every path that is asked for, and learns the counts.
        bool IsDynamicMode = false;
        std::vector<Tessimar::ObjectDataArray> ObjectDataArray;
    };

    static ObjectPool& GetInstance();

    explicit ObjectPool(Rootobject configuration);

    // The oldest spare, or a new instance: active, at that world position, under a parent that belongs to the scene.
    ObjectRef GetObeject(const std::string& name, Vec3 position, ObjectRef parent);

    // Parks the object out of sight, and keeps it when its path is pooled.
    void InPool(const std::string& name, ObjectRef object);

    // Makes the spares that the configuration asks for.
    void Prewarm();

    // Tops up the spare floor, ball and cloud cells before a room is built.
    void AddFullBlockObjectToPool();

    bool IsPooled(const std::string& name) const { return _spares.contains(name); }
    ObjectDataArray* GetObjectDataByName(const std::string& name);

    // An authoring aid: writes the configuration, with what dynamic mode has learned, under the data folder.
    void SaveToJson() const;

private:
    void Fill(const ObjectDataArray& entry);
    ObjectRef TakeSpare(const std::string& name);

    Rootobject _rootobject;
    ObjectRef _root;
    std::map<std::string, std::deque<ObjectRef>> _spares;
};

// Hands its object to the pool, under another name, as it is destroyed.
class dieToPool : public Component {
public:
    void OnDestroy() override;

    std::string afterDieName;
};

}  // namespace Tessimar
