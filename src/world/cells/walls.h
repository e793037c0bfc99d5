// The cells that stand in the way. Those whose template is tagged "stone" can be broken.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class WallBlock : public Block {
protected:
    WallBlock(const CellSite& site, std::string_view templatePath);

    ObjectRef ScatterDebris(const std::string& templatePath) const;
};

// The maze's own wall, drawn to join its neighbours: masonry, hedge or cloud, by floor.
class StoneBlock : public WallBlock {
public:
    explicit StoneBlock(const CellSite& site);

    // 1 to 3.
    const int StoneType;

private:
    void GenerateBoomPartical() override;
};

// Invisible.
class AirWallBlock : public WallBlock {
public:
    explicit AirWallBlock(const CellSite& site);
};

// A row of trees around a room.
class TreeWallBlock : public WallBlock {
public:
    explicit TreeWallBlock(const CellSite& site);
};

class StarBlock : public WallBlock {
public:
    explicit StarBlock(const CellSite& site);

private:
    void GenerateBoomPartical() override;
};

class CloudBlock : public WallBlock {
public:
    explicit CloudBlock(const CellSite& site) : WallBlock(site, "Block/cloud") {}

private:
    void GenerateBoomPartical() override;
};

class HeartBlock : public WallBlock {
public:
    explicit HeartBlock(const CellSite& site) : WallBlock(site, "Block/heart") {}
};

// A picture and a solid box that fills the cell.
void BuildSolidCell(ObjectRef object, Sprite sprite, const char* tag = CellTag::None);

// A burst of pieces that removes itself.
void BuildDebris(ObjectRef object, Sprite piece, Color color);

}  // namespace Tessimar
