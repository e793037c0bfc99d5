// One decision of the reference player. Whoever knows something about the room says where it is worth going and where
// and when it will be dangerous; the plan then finds the step that leads to a goal soonest without being hit, and
// that leaves a way out afterwards. Places are world positions or cells; times are seconds from now.
#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "player/movement/direction.h"
#include "world/grid/point.h"

namespace Tessimar {
class Rome;
}

namespace Drive::Autoplay {

using namespace Tessimar;

class Plan {
public:
    // Later than anything that the plan looks at.
    static constexpr float Always = 60;
    // What a danger weighs: one that costs a heart, and one that is only a nuisance.
    static constexpr float Deadly = 1, Annoying = 0.08f;

    // For the role in the current room.
    Plan();

    const Handle<Tessimar::Rome> Rome;
    const Vec2 RolePosition;

    Vec2 PositionOf(Point cell) const;
    // The nearest cell of the grid.
    Point CellAt(Vec2 position) const;
    Point RoleCell() const { return CellAt(RolePosition); }
    // How many cells the role has to walk to get there; -1 when it can't.
    int DistanceTo(Point cell) const;

    // The role goes to the nearest goal, and stays on it while that is safe. A goal counts as nearer by `worth` cells.
    // One that can't be reached is ignored, and gives false.
    bool Goal(Point cell, float worth = 0);
    // For what is taken from the cell's edge, as a ball is.
    bool GoalBeside(Point cell, float worth = 0);
    // The role walks into that door and out through it.
    bool GoalThrough(Point door, float worth = 0);
    bool HasGoal() const { return _hasGoal; }
    // The role walks a detour of up to `cells` rather than cross that cell.
    void Avoid(Point cell, float cells);

    // The radius is the thing's own; the role's is added.
    void Danger(Vec2 at, float radius, float from = 0, float until = Always, float weight = Deadly);
    void DangerAlong(Vec2 a, Vec2 b, float radius, float from = 0, float until = Always, float weight = Deadly);
    // Something that flies straight on, and something that walks through those points and then stays.
    void DangerFlying(Vec2 at, Vec2 velocity, float radius, float until = Always, float weight = Deadly);
    void DangerWalking(Vec2 at, const std::vector<Vec2>& road, float speed, float radius, float weight = Deadly);
    // Something that could turn into any corridor: the role keeps a little distance, and out of dead ends.
    void Prowler(Vec2 at, float speed, float weight = 1);
    // Nothing can hurt the role for so long.
    void Shelter(float seconds);

    // No direction means: stay at Place(). With a caution below 1, every danger weighs that much less.
    DirectionNew Choose(float caution = 1) const;
    Vec2 Place() const { return NodePosition(_start); }

private:
    // The plan walks on the centres of cells and the edges between them, one such node to a tick of its time.
    static constexpr int Ticks = 14;
    static constexpr int None = -1;
    static constexpr float Unreachable = 1e6f;

    struct Node {
        std::array<int, 4> Next{None, None, None, None};
        // Ticks from the role, and to the nearest goal.
        int Distance = None;
        float Toll = 0, GoalCost = Unreachable;
        std::array<float, Ticks + 1> Danger{};
    };

    int NodeOf(Point cell) const { return 2 * (cell.Y * _width + cell.X); }
    int NodeAt(Vec2 position) const;
    Vec2 NodePosition(int node) const;
    void LinkCells();
    void Link(int from, int side, int to);
    std::vector<int> Spread(int from, int limit, std::vector<int>& distances) const;
    void Mark(Vec2 at, float radius, int firstTick, int lastTick, float weight);
    int TickAt(float seconds) const;
    bool SetGoal(int node, float worth);
    std::vector<float> CostsToGoal() const;

    Vec2 _origin;
    int _width, _height, _start;
    float _tickTime;
    int _shelteredTicks = 0;
    bool _hasGoal = false;
    DirectionNew _wayOut;
    std::vector<Node> _nodes;
    // The nodes that the role can reach, nearest first.
    std::vector<int> _reach;
};

}  // namespace Drive::Autoplay
