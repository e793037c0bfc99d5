/*
 * Models the room as a graph whose nodes are the cell centres and the edges between them, and
 * searches it for the role's next step. The constructor links the nodes and measures how far each
 * is from the role; goals and dangers rely on those distances to skip what it can't reach, or
 * can't reach in time. Callers then add goals, tolls and dangers in whatever order they like, and
 * these gather in the nodes. Choose changes none of it: it takes the long-range costs from
 * CostsToGoal and refines them with a backward pass over the next few ticks.
 */
#include "drive/autoplay/plan.h"

#include <algorithm>
#include <cmath>

#include "core/data_manager.h"
#include "items/last_item_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {
namespace {

constexpr float NodePitch = CellPitch / 2;
// Opposite sides differ in their lowest bit.
constexpr DirectionNew Sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr int UpSide = 0, RightSide = 2;

// The role's own radius, and a margin because it is seldom exactly on a node.
constexpr float RoleReach = 0.11f + 0.07f;
// All costs are in ticks of walking.
constexpr float HitCost = 150, ProwlerCost = 1.2f;
// Keeps the role from dithering between equal ways.
constexpr float TurnCost = 0.3f, StirCost = 0.01f;

// Flying opens only interior blocks, so a border block has to be enterable or grass to count.
bool IsOpen(const Block& block, bool isInterior) {
    return block.IsEnterable() || (isInterior && Game().LastItemManager->isFlying) ||
           block.BlockInfo == BlockLabel::Grass;
}

}  // namespace

Plan::Plan()
    : Rome(Game().NowRome),
      RolePosition(Game().RoleGameObject->Position()),
      _origin(Rome->RomeGameObject->Position()),
      _width(2 * Rome->GetMap()->MaxNumX - 1),
      _height(2 * Rome->GetMap()->MaxNumY - 1),
      _tickTime(NodePitch / Game().RoleSpeedSystem->MoveCtrl->Speed),
      _nodes(_width * _height) {
    // The links come first, because both NodeAt and Spread follow them.
    LinkCells();
    _start = NodeAt(RolePosition);
    std::vector<int> distances;
    _reach = Spread(_start, _width * _height, distances);
    for (const int node : _reach) _nodes[node].Distance = distances[node];
}

// Cell centres lie on even rows and columns: with 5 cells across, _width is 9, and the cell at X
// 3, Y 1 is node 2 * (9 + 3) = 24. Two neighbouring open cells are joined through the edge node
// between them; closed cells get no such links.
void Plan::LinkCells() {
    const Map& map = *Rome->GetMap();
    const Point role = RoleCell();
    std::vector<char> open(_nodes.size());
    for (const Handle<Block>& handle : map.Blocks) {
        const Block& block = *handle;
        const Point cell = block.GetPoint();
        // The role's own cell counts as open whatever its block says, or a role standing in a
        // closed one would have no way to go.
        if (!IsOpen(block, map.Blocks.IsInterior(cell)) && cell != role) continue;
        const int node = NodeOf(cell);
        open[node] = true;
        // Looks only left and down, at cells already visited, so this depends on Blocks yielding
        // those neighbours before the cell itself.
        if (cell.X > 0 && open[node - 2]) {
            Link(node - 2, RightSide, node - 1);
            Link(node - 1, RightSide, node);
        }
        if (cell.Y > 0 && open[node - 2 * _width]) {
            Link(node - 2 * _width, UpSide, node - _width);
            Link(node - _width, UpSide, node);
        }
        if (!block.IsWallProtalBlock) continue;
        // A portal joins opposite borders directly, with no edge node between, so crossing takes
        // one tick. Link sets both directions, so handling the right and top ends is enough.
        if (cell.X == map.MaxNumX - 1) Link(node, RightSide, NodeOf({cell.Y, 0}));
        if (cell.Y == map.MaxNumY - 1) Link(node, UpSide, NodeOf({0, cell.X}));
    }
}

void Plan::Link(int from, int side, int to) {
    _nodes[from].Next[side] = to;
    _nodes[to].Next[side ^ 1] = from;
}

// The nodes up to `limit` ticks away, nearest first.
std::vector<int> Plan::Spread(int from, int limit, std::vector<int>& distances) const {
    distances.assign(_nodes.size(), None);
    distances[from] = 0;
    std::vector<int> found{from};
    // A breadth-first search, in which a distance other than None also marks a node as found.
    // Nodes exactly at the limit are returned but not expanded.
    for (std::size_t i = 0; i < found.size() && distances[found[i]] < limit; ++i) {
        const int node = found[i];
        for (const int next : _nodes[node].Next) {
            if (next == None || distances[next] != None) continue;
            distances[next] = distances[node] + 1;
            found.push_back(next);
        }
    }
    return found;
}

Vec2 Plan::PositionOf(Point cell) const {
    return _origin + Vec2(cell.X, cell.Y) * CellPitch;
}

Point Plan::CellAt(Vec2 position) const {
    const Vec2 cells = glm::round((position - _origin) / CellPitch);
    // Point takes Y first. Clamping puts a position outside the grid into the nearest border cell.
    return {std::clamp(int(cells.y), 0, _height / 2), std::clamp(int(cells.x), 0, _width / 2)};
}

// The centre of the cell, unless the position is nearer to one of its open edges.
int Plan::NodeAt(Vec2 position) const {
    const Point cell = CellAt(position);
    const Vec2 offset = position - PositionOf(cell);
    if (glm::length(offset) <= NodePitch / 2) return NodeOf(cell);
    // The longer axis picks the side, and a negative offset adds 1 to reach the opposite one: an
    // offset of (-0.3, 0.1) cells gives RightSide + 1, the left.
    const int side = std::abs(offset.y) > std::abs(offset.x) ? UpSide + (offset.y < 0) : RightSide + (offset.x < 0);
    const int edge = _nodes[NodeOf(cell)].Next[side];
    return edge == None ? NodeOf(cell) : edge;
}

Vec2 Plan::NodePosition(int node) const {
    return _origin + Vec2(node % _width, node / _width) * NodePitch;
}

int Plan::DistanceTo(Point cell) const {
    if (!Rome->GetMap()->Contains(cell)) return None;
    const int ticks = _nodes[NodeOf(cell)].Distance;
    // Two ticks make a cell, and half cells round up: 3 ticks count as 2 cells.
    return ticks == None ? None : (ticks + 1) / 2;
}

bool Plan::SetGoal(int node, float worth) {
    if (node == None || _nodes[node].Distance == None) return false;
    // Costs are in ticks, hence the doubling: a worth of 3 cells becomes -6. When a node is made a
    // goal twice, the better worth stays.
    _nodes[node].GoalCost = std::min(_nodes[node].GoalCost, -2 * worth);
    return _hasGoal = true;
}

bool Plan::Goal(Point cell, float worth) {
    return Rome->GetMap()->Contains(cell) && SetGoal(NodeOf(cell), worth);
}

bool Plan::GoalBeside(Point cell, float worth) {
    // Edges without a link are None, which SetGoal ignores. The result tells only whether the cell
    // itself can be reached.
    for (const int edge : _nodes[NodeOf(cell)].Next) SetGoal(edge, worth);
    return Goal(cell, worth);
}

bool Plan::GoalThrough(Point door, float worth) {
    // Points out of the grid from a border cell: X 0 gives -1 and the last column gives 1. It is
    // set only once the role is in the door's cell, and Choose falls back on it when no step beats
    // staying.
    if (door == RoleCell()) _wayOut = {(door.X == _width / 2) - (door.X == 0), (door.Y == _height / 2) - (door.Y == 0)};
    return Goal(door, worth);
}

// A cell is entered at its edge, so the edges carry the toll too.
void Plan::Avoid(Point cell, float cells) {
    if (!Rome->GetMap()->Contains(cell)) return;
    Node& centre = _nodes[NodeOf(cell)];
    // Crossing the cell passes an edge, the centre and another edge. For a toll of 3 that costs
    // 1.5 + 3 + 1.5 = 6 extra ticks, which is a detour of 3 cells.
    centre.Toll += cells;
    for (const int edge : centre.Next)
        if (edge != None) _nodes[edge].Toll += cells / 2;
}

int Plan::TickAt(float seconds) const {
    return static_cast<int>(std::lround(seconds / _tickTime));
}

void Plan::Mark(Vec2 at, float radius, int firstTick, int lastTick, float weight) {
    const float x = (at.x - _origin.x) / NodePitch, y = (at.y - _origin.y) / NodePitch;
    const float reach = (radius + RoleReach) / NodePitch;
    const int left = std::max(0, int(std::ceil(x - reach))), right = std::min(_width - 1, int(std::floor(x + reach)));
    const int bottom = std::max(0, int(std::ceil(y - reach))), top = std::min(_height - 1, int(std::floor(y + reach)));
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            Node& node = _nodes[row * _width + column];
            // Nodes that the role can't reach before the danger ends, or within the plan's ticks,
            // need no mark.
            if (node.Distance == None || node.Distance > std::min(lastTick, Ticks)) continue;
            const float depth = 1 - std::hypot(float(column) - x, float(row) - y) / reach;
            if (depth < 0) continue;
            // Worse toward the middle, so that a role that is already too near knows which way is out.
            const float cost = HitCost * weight * (0.3f + depth);
            // Takes the maximum rather than the sum, so overlapping marks, such as those of
            // DangerAlong, don't add up. At weight 1 the cost runs from 45 at the rim to 195 at
            // the middle.
            for (int tick = std::max(firstTick, node.Distance); tick <= std::min(lastTick, Ticks); ++tick)
                node.Danger[tick] = std::max(node.Danger[tick], cost);
        }
    }
}

void Plan::Danger(Vec2 at, float radius, float from, float until, float weight) {
    Mark(at, radius, TickAt(from), TickAt(until), weight);
}

void Plan::DangerAlong(Vec2 a, Vec2 b, float radius, float from, float until, float weight) {
    const int pieces = 1 + static_cast<int>(glm::distance(a, b) / NodePitch);
    for (int i = 0; i <= pieces; ++i) Danger(glm::mix(a, b, float(i) / float(pieces)), radius, from, until, weight);
}

void Plan::DangerFlying(Vec2 at, Vec2 velocity, float radius, float until, float weight) {
    for (int tick = 0; tick <= std::min(Ticks, TickAt(until)); ++tick) {
        const float time = float(tick) * _tickTime;
        // Each tick covers the stretch flown from half a tick before to half a tick after, so fast
        // things leave no gaps. At tick 0 the stretch starts at the thing itself, not behind it.
        DangerAlong(at + velocity * std::max(0.0f, time - _tickTime / 2), at + velocity * (time + _tickTime / 2),
                    radius, time, time, weight);
    }
}

void Plan::DangerWalking(Vec2 at, const std::vector<Vec2>& road, float speed, float radius, float weight) {
    auto next = road.begin();
    for (int tick = 1; tick <= Ticks; ++tick) {
        // In strides no longer than a node, so that something fast jumps over nobody.
        float left = speed * _tickTime;
        do {
            const float stride = std::min(left, NodePitch);
            // With the road used up, or empty from the start, the thing stays put and is still
            // marked at every remaining tick.
            if (next == road.end()) break;
            const float way = glm::distance(at, *next);
            at = way <= stride ? *next++ : glm::mix(at, *next, stride / way);
            left -= std::min(way, stride);
            // Marks a stop on the way only if more than half a node is left to walk; the mark
            // after the loop covers the end of the tick.
            if (left > NodePitch / 2) Mark(at, radius, tick, tick, weight);
        } while (left > 0);
        Mark(at, radius, tick, tick, weight);
    }
}

void Plan::Prowler(Vec2 at, float speed, float weight) {
    // It touches the role from this many nodes away.
    constexpr int Touch = 2;
    const float nodesPerTick = speed * _tickTime / NodePitch;
    std::vector<int> distances;
    // Distances follow the corridors, so a monster behind a wall counts as far as its way round.
    for (const int index : Spread(NodeAt(at), Touch + int(nodesPerTick * Ticks), distances)) {
        Node& node = _nodes[index];
        if (node.Distance == None) continue;
        for (int tick = node.Distance; tick <= Ticks; ++tick) {
            // At half a node per tick, a node 6 away is in danger from tick 8 on, as 2 + 4 - 6 =
            // 0. These costs add up, so places that several prowlers can reach are worse.
            const float lead = Touch + nodesPerTick * float(tick) - float(distances[index]);
            if (lead >= 0) node.Danger[tick] += ProwlerCost * weight;
        }
    }
}

void Plan::Shelter(float seconds) {
    _shelteredTicks = std::max(_shelteredTicks, static_cast<int>(seconds / _tickTime));
}

// From every node, heeding tolls but no dangers.
std::vector<float> Plan::CostsToGoal() const {
    // Without a goal every node costs 0, which leaves only the dangers to decide.
    std::vector<float> costs(_nodes.size(), _hasGoal ? Unreachable : 0);
    std::vector<int> queue;
    for (const int node : _reach) {
        if (_nodes[node].GoalCost == Unreachable) continue;
        costs[node] = _nodes[node].GoalCost;
        queue.push_back(node);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Node& node = _nodes[queue[i]];
        const float cost = costs[queue[i]] + 1 + node.Toll;
        for (const int next : node.Next) {
            // A node queues again whenever a cheaper way to it turns up, since goals start at
            // different costs and tolls make steps uneven. Every step costs at least 1, so this
            // comes to an end.
            if (next == None || costs[next] <= cost) continue;
            costs[next] = cost;
            queue.push_back(next);
        }
    }
    return costs;
}

// Works back from the last tick. Each node has two values: the cost of merely surviving from there, and the cost of
// reaching a goal and surviving afterwards.
DirectionNew Plan::Choose(float caution) const {
    std::vector<float> seeking = CostsToGoal(), surviving(_nodes.size());
    std::vector<float> nextSeeking(_nodes.size()), nextSurviving(_nodes.size());
    for (int tick = Ticks; tick >= 1; --tick) {
        // After the swap the next arrays hold the values of the following tick; in the first round
        // these are the costs beyond the horizon.
        std::swap(seeking, nextSeeking);
        std::swap(surviving, nextSurviving);
        // What lies far ahead is less certain.
        const float trust = tick <= _shelteredTicks ? 0 : caution * (1 - 0.7f * float(tick) / Ticks);
        for (const int index : _reach) {
            const Node& node = _nodes[index];
            // _reach is sorted by distance, so the rest can't be reached by now either. Their
            // stale values do no harm: a node reachable one tick earlier has only neighbours
            // reachable by this tick.
            if (node.Distance > tick) break;
            float survive = nextSurviving[index], seek = nextSeeking[index];
            for (const int next : node.Next) {
                // No step is tried at the last tick, because CostsToGoal already covers the way on
                // from there.
                if (next == None || tick == Ticks) continue;
                survive = std::min(survive, nextSurviving[next] + _nodes[next].Toll);
                seek = std::min(seek, nextSeeking[next] + _nodes[next].Toll);
            }
            const float danger = trust * node.Danger[tick];
            surviving[index] = danger + survive;
            // Either the search goes on for another tick, or the goal here is taken now and only
            // survival counts afterwards.
            seeking[index] = danger + std::min(1 + seek, node.GoalCost + survive);
        }
    }

    const Node& here = _nodes[_start];
    // At a goal the role switches to mere survival, so it stays while that is cheapest and still
    // steps aside for a danger.
    const bool hasArrived = !_hasGoal || here.GoalCost + surviving[_start] <= seeking[_start] + StirCost;
    const std::vector<float>& values = hasArrived ? surviving : seeking;
    const DirectionNew heading = Game().RoleSpeedSystem->MoveCtrl->NowDirectionNew;
    DirectionNew best;
    // Until the role has arrived, staying costs as much extra as turning back, so a step wins
    // unless waiting is clearly better.
    float lowest = values[_start] + (hasArrived ? 0 : TurnCost);
    for (int side = 0; side < std::ssize(Sides); ++side) {
        const int next = here.Next[side];
        if (next == None) continue;
        const float cost = values[next] + _nodes[next].Toll + StirCost + (Sides[side] * heading < 0 ? TurnCost : 0);
        if (cost >= lowest) continue;
        lowest = cost;
        best = Sides[side];
    }
    return best == DirectionNew() ? _wayOut : best;
}

}  // namespace Drive::Autoplay
