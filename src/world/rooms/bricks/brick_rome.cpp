/*
 * Builds the room around a cabinet and hangs the game's start on one open cell in it. Entering
 * that cell calls OpenCtrl, then blanks the sprite and vacates the block. The cell's place is set
 * twice, in the map rows and in StartCell, and the two have to agree.
 */
#include "world/rooms/bricks/brick_rome.h"

#include "core/tools/my_tools.h"
#include "world/cells/floor.h"
#include "world/rooms/bricks/russia_brick_move_ctrl.h"

namespace Tessimar {
namespace {

constexpr Vec3 BoardPosition{2.21f, 1.57f, 0.5f};
constexpr Point StartCell{3, 6};

// The cabinet is drawn over the invisible walls.
struct BrickRomeMap : MapBehaviour {
    // The rows are listed from the top: foot, at index 11 of 0 to 14, is row 14 - 11 = 3, and its
    // open column 6 is StartCell.
    explicit BrickRomeMap(Handle<Rome> rome) {
        const char* wall = "02 02 02 02 02 02 02 02 02 02 02 02 02";
        const char* open = "02 00 00 00 00 00 00 00 00 00 00 00 02";
        const char* body = "02 00 00 15 15 15 15 15 15 15 00 00 02";
        const char* foot = "02 00 00 15 15 15 00 15 15 15 00 00 02";
        BuildFromRows(rome, {wall, open, body, body, body, body, body, body, body, body, body, foot, open, open, wall});
    }
};

class BrickBeginBlockEnterBehaviour : public EnterBlockBehaviour {
public:
    explicit BrickBeginBlockEnterBehaviour(Handle<russiaBrickMoveCtrl> game) : RussiaBrickMoveCtrl(game) {}

    const Handle<russiaBrickMoveCtrl> RussiaBrickMoveCtrl;

    void EnterBlock(Handle<Block> block) override {
        if (!block->IsEnterable() || !RussiaBrickMoveCtrl) return;
        RussiaBrickMoveCtrl->OpenCtrl();
        block->GetSpriteRenderer()->Sprite = {};
        block->Vacate();
    }
};

}  // namespace

BrickRome::BrickRome(Handle<Rome> backRome) {
    UseMap<BrickRomeMap>();
    Attach(backRome, Steps::Right);
    UseSpawner<ZeroMonsterRomeMonster>();
    CreateFloorPanel();

    const auto game = MyTools::CreateGameObjectOnLocalPosition("RussiaBrick/BigBrick", BoardPosition, RomeGameObject)
                          ->Get<russiaBrickMoveCtrl>();
    // OnStart adds the piece to this room's pause list, so rome has to be set before the
    // controller starts.
    game->rome = this;

    // An item dropped on the start cell would take its behaviour away.
    const Handle<Block> start = BlockAt(StartCell);
    GetMap()->ClaimCell(StartCell);
    start->GetSpriteRenderer()->Sprite = "brickStart";
    start->SetBehaviour<BrickBeginBlockEnterBehaviour>(game);
}

}  // namespace Tessimar
