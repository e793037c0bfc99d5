// Tall grass: monsters' paths avoid it like a wall, but the role can walk into it, and stops there.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class GrassBlock : public Block {
public:
    static constexpr std::string_view GrassBlockInfo = BlockLabel::Grass;

    explicit GrassBlock(const CellSite& site);
};

class GrassBlockEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

// Puts the grass in front of a role that stands behind it.
class GrassCtrl : public Component {
public:
    void OnUpdate() override;

private:
    float _ticker = 0;
};

void BuildGrass(ObjectRef object);

}  // namespace Tessimar
