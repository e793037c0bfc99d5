// The five parts into which the puppet falls apart, the chains that hold them in pairs, the head's volleys, and the
// blood sword that the role carries against the puppet.
#pragma once

#include <functional>
#include <utility>

#include "monsters/bosses/boss.h"

namespace Tessimar {

class PuppetBoss;

// A walker that can be called back to a cell. The detour ends its wandering, and its arrival there is reported.
template <class Walker>
class RecalledWalker : public Walker {
protected:
    using Walker::Walker;

    virtual void AfterArriveCenterBlock() = 0;

    void OnDetour() override {
        this->IsAutoMoveToTarget = false;
        _isRecalled = true;
    }

    void OnRoadEnd() override {
        Walker::OnRoadEnd();
        ReportArrival();
    }

    // Already there: the usual wait runs all the same, but the arrival counts at once.
    void OnNoWay() override {
        Walker::OnNoWay();
        ReportArrival();
    }

private:
    void ReportArrival() {
        if (std::exchange(_isRecalled, false)) AfterArriveCenterBlock();
    }

    bool _isRecalled = false;
};

// Offsets are from the centre cell, (row, column): where a part is made, where it glides at a break and where it
// walks back to before the puppet comes together.
struct PuppetLimbLayout {
    const char* Id;
    const char* Template;
    Point Offset, SpreadOffset, ReturnOffset;
    float PerBlockTime;
};

// One of the five parts. It is hidden while the puppet is whole, and dies with it.
class PuppetLimb : public RecalledWalker<StepWalker> {
public:
    void Die() override;

    // On at the end of the walk back to its return cell.
    bool isArrive = false;

    // Where it glides at a break, and where it walks back to before the puppet comes together.
    Point SpreadCell, ReturnCell;
    Vec3 AssembledPosition;

protected:
    // Made hidden at its assembled position, on its cell next to the centre of the room that `centre` gives.
    PuppetLimb(const PuppetLimbLayout& layout, const MonsterSite& centre, Vec3 assembledPosition);

    void AfterArriveCenterBlock() override;
};

class HeartOfPuppet final : public PuppetLimb {
public:
    explicit HeartOfPuppet(const MonsterSite& site);
};

class LeftHandOfPuppet final : public PuppetLimb {
public:
    explicit LeftHandOfPuppet(const MonsterSite& site);
};

class RightHandOfPuppet final : public PuppetLimb {
public:
    explicit RightHandOfPuppet(const MonsterSite& site);
};

class LegOfPuppet final : public PuppetLimb {
public:
    explicit LegOfPuppet(const MonsterSite& site);
};

// The head fires a volley of eight blood shots every few steps, and sounds its laser at the corners of its road.
class HeadOfPuppet final : public PuppetLimb {
public:
    static constexpr int maxBlockNumPerShoot = 6;

    explicit HeadOfPuppet(const MonsterSite& site);

    // Steps left before the next volley. At 0 or below it fires, and starts again from the top.
    int BlockNumPerShoot() const { return blockNumPerShoot; }
    void SetBlockNumPerShoot(int steps);

    void ShootBlood();

    // The first and last cells of the road, and each cell at which it turns.
    static std::vector<Point> GetTurnBlockList(const std::vector<Point>& organBlockList);
    const std::vector<Point>& TurnBlockList() const { return turnBlockList; }

    void MoveToTarget() override;
    void Move(ObjectRef seftGameObject, Handle<Block> targetBlock, float perBlockTime) override;

    const float buliteSpeedPerBlockTime = 0.3f;

private:
    void OnArrive() override;
    void CastLightSkill(Point cell);

    std::vector<Point> turnBlockList;
    int blockNumPerShoot = maxBlockNumPerShoot;
};

// The sword, carried by the role. It fires a blood shot every RepeateTime, at the puppet's heart while that is out,
// else at its body; each shot is paid for afterwards, and another follows only when the payment allows.
class bloodSwordCtrl final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    void RepeatShoot();
    void shoot();

    float RepeateTime = 0.2f;
    float OneShootUseTime = 6;
    float _maxMoveDistace = 30;
    bool IsStop = false;
    std::function<bool()> PerShootDoSthAction;
    Handle<Tessimar::PuppetBoss> PuppetBoss;

private:
    Vec3 AimPoint() const;
};

// One of the head's shots: it ends at a wall or a door, or on the role, whom it hurts.
class bloodBuliteOfPupetCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;

    int MinnusBloodNum = 1;
};

// A chain of links from its own part to another, always evenly spread along the line between them.
class puppetLimbsLinkCtrl final : public Component {
public:
    static constexpr int LinkNum = 10;

    void OnStart() override;
    void OnUpdate() override;

    ObjectRef AnotherGameObject;
    std::vector<ObjectRef> LinkGameObjectList;

private:
    void CreateLinkGameObjects();
    void SetLinkGameObjectPosition();
};

void RegisterPuppetLimbTemplates();

}  // namespace Tessimar
