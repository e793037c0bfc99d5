// The frog drops a bouncing ball each time it sets off. Only those balls, pushed by the role, can hurt it.
#pragma once

#include "monsters/bosses/boss.h"

namespace Tessimar {

class PopBoss final : public Boss {
public:
    static constexpr int MaxHeartNum = 12;
    static constexpr int maxBounceBallNum = 20;

    explicit PopBoss(const MonsterSite& site);

    // At 0 or less the frog dies.
    int AllHeartNum() const { return allHeartNum; }
    void SetAllHeartNum(int hearts);

    int BounceBallNum = 0;
    std::vector<ObjectRef> BounceBallGameObjectList;
    ObjectRef PopGameObject;

private:
    void OnSetOff() override;
    void ClearArena() override;
    void CreateWallMarks();
    void CreateBounceBall();
    void CleanBounceballAndPop();

    int allHeartNum = MaxHeartNum;
};

// A bubble that holds the role for a moment. The frog does not blow any.
class popCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;
    void OnCollisionEnter(ObjectRef other) override;
};

void RegisterFrogTemplates();

}  // namespace Tessimar
