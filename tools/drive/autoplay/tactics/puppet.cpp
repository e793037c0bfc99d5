#include "drive/autoplay/tactics/puppet.h"

#include "world/rooms/rome.h"

namespace Drive::Autoplay {
namespace {

// In cells from the target: near enough for the shots to arrive before it turns, far enough to dodge what it does.
constexpr int NearestLine = 2, FurthestLine = 5;

// Along the way the target goes is worth this many cells of walking more than across it.
constexpr float AlongWorth = 2;

// The cell that the walker is heading for, or the one it stands on.
Point Heading(const Monster& walker) {
    return walker.TartgetBlock ? walker.TartgetBlock->GetPoint() : walker.NowPoint();
}

void KeepInLine(Plan& plan, const Monster& target) {
    const Point at = Heading(target);
    const Point way = at - target.NowPoint();
    for (const Point side : Steps::Sides) {
        const float worth = (side == way || Point() - side == way) ? AlongWorth : 0;
        for (int cells = NearestLine; cells <= FurthestLine; ++cells) {
            const Point cell{at.Y + side.Y * cells, at.X + side.X * cells};
            if (plan.Rome->GetMap()->Contains(cell)) plan.Goal(cell, worth);
        }
    }
}

}  // namespace

void PuppetTactics::Advise(Plan& plan, Hands&) {
    if (!_puppet->IsTakeSword()) {
        plan.Goal(_puppet->SwordCell());
        return;
    }
    const bool isHeartOut = _puppet->IsHeartOut();
    KeepInLine(plan, isHeartOut ? static_cast<const Monster&>(*_puppet->heartOfPuppet) : *_puppet);
    if (!isHeartOut) plan.Prowler(Vec2(_puppet->GameObject->Position()), CellPitch / _puppet->PerBlockTime);
}

}  // namespace Drive::Autoplay
