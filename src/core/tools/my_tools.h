// The small tools that every part of the game uses: making and removing scene objects, delays, random choice and a
// little geometry. As a component it sits on an object that survives scene loads, and runs the delayed actions.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class Monster;
class Rome;

class MyTools : public Component {
public:
    static inline const std::string PathOfItemPrefab = "Item/_Prefab/";
    static inline const std::string PathOfMonsterPrefab = "Monster/_Prefab/";
    static inline const std::string PathOfEfPrefab = "Ef/_Prefab/";

    // A new instance of the template, named by its path. Throws for an unknown path.
    static ObjectRef CreateGameObject(const std::string& path, Vec3 position, ObjectRef parent = {});
    static ObjectRef CreateGameObjectOnLocalPosition(const std::string& path, Vec3 localPosition, ObjectRef parent);

    // Returns a pooled object to the pool and destroys any other. Does nothing for one that is gone.
    static void KillGameObject(ObjectRef object);
    static void KillGameObject(ObjectRef object, float delay);

    // Waits in scaled time and outlives the scene, so the action must capture handles, never `this`.
    static void DelayDoSth(float delay, Action action);
    static Routine IEWaitDoSth(float delay, Action action);

    // An empty list gives T{}.
    template <class T>
    static T GetOneRandomElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list[RandomIndex(list.size())];
    }

    // With `remove`, the first element equal to the one drawn leaves the list.
    template <class T>
    static T GetOneRandomElement(std::vector<T>& list, bool remove) {
        T drawn = GetOneRandomElement(list);
        if (remove && !list.empty()) list.erase(std::find(list.begin(), list.end(), drawn));
        return drawn;
    }

    // Up to `count` elements from distinct positions, in the order drawn.
    template <class T>
    static std::vector<T> GetListRandomElement(std::vector<T> list, int count) {
        std::vector<T> drawn;
        while (std::ssize(drawn) < count && !list.empty()) {
            const auto chosen = list.begin() + RandomIndex(list.size());
            drawn.push_back(std::move(*chosen));
            list.erase(chosen);
        }
        return drawn;
    }

    // True when [y, x] lies inside the grid.
    static bool CheckOutOfRange2Dimension(const auto& grid, int y, int x) {
        return y >= 0 && y < grid.Rows() && x >= 0 && x < grid.Columns();
    }

    // The cell of an object named "x,y"; (-1, -1) for a name without a comma.
    static Point GetPointByStoneName(const std::string& name);

    // The living monster of the current room that is nearest to the role, or none.
    static Handle<Monster> FindAttackMonster();

    // The side of `me` on which the hitter is: "left", "right", "up", "down", or "" exactly on a diagonal.
    static std::string GetDirectionOfHitmeGameObject(ObjectRef me, ObjectRef hitter);

    // In degrees, positive when `to` lies counter-clockwise of `from`.
    static float GetRotateAngleVector2(Vec2 from, Vec2 to);

    // segments + 1 points of an arc that rises by `distance` above both ends and lands at depth 0.
    static std::vector<Vec3> GetBezierOutPath(Vec3 start, Vec3 end, int segments, float distance);

    // Turns the role into a train while the room's balls flash between small and big.
    static void ScreenFlash(float duration, float period, Handle<Rome> rome);

    // A note for developers, below the level that the log shows by default.
    static void LogInEditorMode(std::string_view text) { Log::Write(Log::Level::Info, text); }

private:
    static int RandomIndex(std::size_t count) { return Random::Range(0, static_cast<int>(count)); }
};

}  // namespace Tessimar
