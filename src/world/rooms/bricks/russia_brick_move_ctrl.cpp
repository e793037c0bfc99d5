/*
 * Runs the falling-blocks game as a chain of callbacks on the piece's object. MoveDownBrick waits,
 * RealMoveBrick slides the piece down one cell, and the two repeat until it rests; WaitToSettle
 * then leaves a last moment to move it, and LeaveMoveBrickToMap lands it and starts the next piece
 * or ends the game. Board holds the state of play, and the objects here are redrawn from it.
 */
#include "world/rooms/bricks/russia_brick_move_ctrl.h"

#include <algorithm>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float BrickSize = 0.13f, FirstColumnX = -1.17f;
constexpr Vec3 FramePosition{0, 1.1f, 0}, ScorePosition{0.38f, 0.8f, 0}, PreviewPosition{1.37f, 1.82f, 0};
constexpr float PieceDepth = 1, CabinetDepth = 2;

constexpr float PerBrickTimeHighSpeed = 0.05f, SpeedUpPerPoint = 0.04f, StepTime = 0.01f, SettleTime = 0.5f;
constexpr int MasterScore = 7;

Vec3 Offset(Point cell, float z = 0) {
    return {cell.X * BrickSize, cell.Y * BrickSize, z};
}

ObjectRef AddBrick(ObjectRef parent, Point cell, float z) {
    return MyTools::CreateGameObjectOnLocalPosition("RussiaBrick/smallBrick",
                                                    Offset(cell, z) + Vec3(FirstColumnX, 0, 0), parent);
}

// A holder has a brick for every cell of the box, and shows those of its piece.
ObjectRef AddHolder(ObjectRef board, const char* name, Vec3 position) {
    const ObjectRef holder = GameObject::Create(name, board);
    holder->SetLocalPosition(position);
    // Bricks are added row by row, so the one for (y, x) is child y * 4 + x, as ShowInHolder
    // expects.
    for (const Point cell : Grid<char>(BrickPiece::BoxSize, BrickPiece::BoxSize).Points())
        AddBrick(holder, cell, PieceDepth);
    return holder;
}

void ShowInHolder(ObjectRef holder, const BrickPiece& piece, int visibleRows) {
    for (const ObjectRef& brick : holder->Children()) brick->SetActive(false);
    for (const Point cell : piece.Bricks()) {
        const ObjectRef brick = holder->ChildAt(cell.Y * BrickPiece::BoxSize + cell.X);
        brick->SetActive(cell.Y < visibleRows);
        brick->Get<SpriteRenderer>()->Tint = Game().ColorList.at(piece.BrickType).WithAlpha(1);
    }
}

}  // namespace

void russiaBrickMoveCtrl::OnStart() {
    MyTools::CreateGameObjectOnLocalPosition("RussiaBrick/brickFrame", FramePosition, Object);
    _numTextMesh = MyTools::CreateGameObjectOnLocalPosition("Font/PriceText", ScorePosition, Object)->Get<Text>();
    _numTextMesh->Style.Size *= 2;
    _numTextMesh->SetContent("0");
    _piece = AddHolder(Object, "bigBrick", Offset(Board.Box));
    _preview = AddHolder(Object, "bigBrickPre", PreviewPosition);
    // The fall's waits and slides are started on _piece, so this is the object to list.
    rome->ShouldPauseGameObjectList.push_back(_piece);

    _bricks = Grid<ObjectRef>(BrickBoard::Rows, BrickBoard::Columns);
    for (const Point cell : _bricks.Points()) _bricks[cell] = AddBrick(Object, cell, 0);
    Board.SetUp();
    ShowBoard();
    ShowPiece();
}

// A piece comes into sight as it falls into the well.
void russiaBrickMoveCtrl::ShowPiece() {
    // A box at row 18 shows none of its rows, and one at row 16 shows its lowest two: 18 - 16 = 2.
    ShowInHolder(_piece, Board.Piece, BrickBoard::Rows - Board.Box.Y);
    ShowInHolder(_preview, Board.NextPiece, BrickPiece::BoxSize);
}

void russiaBrickMoveCtrl::ShowBoard() {
    const Sprite bloodSprite = "bloodBrick", brickSprite = "smallBrick";
    for (const Point cell : _bricks.Points()) {
        _bricks[cell]->SetActive(Board.Cells[cell]);
        _bricks[cell]->Get<SpriteRenderer>()->Sprite = cell == Board.BloodPoint ? bloodSprite : brickSprite;
    }
}

void russiaBrickMoveCtrl::OpenCtrl() {
    // isOver is tested first, so a finished game leaves _isOpenCtrl false. The exchange stops a
    // second call during play, which would start another fall on the same piece.
    if (isOver || std::exchange(_isOpenCtrl, true)) return;
    GameSceneUiCtrl::NormalCtrlOut();
    GameSceneUiCtrl::BrickCtrlIn();
    MoveDownBrick();
}

float russiaBrickMoveCtrl::PerBrickTime() const {
    return _isFastFall ? PerBrickTimeHighSpeed : _perBrickTimeNow;
}

void russiaBrickMoveCtrl::MoveSideways(Point step) {
    if (!IsPlaying() || !Board.Shift(step)) return;
    // The height is kept as it is, because a slide may be under way.
    _piece->SetLocalPosition({Offset(Board.Box).x, _piece->LocalPosition().y, 0});
}

void russiaBrickMoveCtrl::RotateBrick() {
    if (!IsPlaying() || !Board.Rotate()) return;
    PlaySfx("sfx_card");
    ShowPiece();
}

void russiaBrickMoveCtrl::MoveDownBrick() {
    // The slide's time is taken off the wait, so a whole step lasts PerBrickTime: 0.04 + 0.01 =
    // 0.05 when falling fast. The time is read as the wait begins, so a change of speed shows from
    // the next step.
    _piece->After(PerBrickTime() - StepTime, [this] { RealMoveBrick(); });
}

void russiaBrickMoveCtrl::RealMoveBrick() {
    if (!Board.CheckCanMoveDown()) return WaitToSettle();
    // Set before the slide, so that a shift or turn during it is also tested against the cells
    // being entered.
    Board.ShadowBox = Board.Box + Steps::Down;
    _piece->Tweens().LocalMoveY(Offset(Board.ShadowBox).y, StepTime).Ease(Ease::Linear).OnComplete([this] {
        Board.Box = Board.ShadowBox;
        ShowPiece();
        Board.CheckCanMoveDown() ? MoveDownBrick() : WaitToSettle();
    });
}

void russiaBrickMoveCtrl::WaitToSettle() {
    _piece->After(SettleTime, [this] { LeaveMoveBrickToMap(); });
}

void russiaBrickMoveCtrl::LeaveMoveBrickToMap() {
    // The piece may have been slid off its ledge during the wait.
    if (Board.CheckCanMoveDown()) return RealMoveBrick();
    const BrickBoard::Landing landing = Board.Land();
    if (landing.IsTooHigh) return GameOver();

    PlaySfx(landing.HasClearedBlood ? "sfx_reward" : landing.ClearedRows > 0 ? "sfx_pop" : "sfx_thud");
    // Points come from the blood brick alone; other cleared rows just change the sound.
    if (landing.HasClearedBlood) Score();
    ShowBoard();
    NewMoveFromTop();
}

void russiaBrickMoveCtrl::NewMoveFromTop() {
    Board.TakeNextPiece();
    _piece->SetLocalPosition(Offset(Board.Box));
    ShowPiece();
    MoveDownBrick();
}

void russiaBrickMoveCtrl::Score() {
    _numTextMesh->SetContent(std::to_string(++_scoreNum));
    // Shortens the normal wait from the next step on; the fast fall keeps its fixed time.
    _perBrickTimeNow -= SpeedUpPerPoint;
}

void russiaBrickMoveCtrl::GameOver() {
    // The exchange keeps the rewards below from being paid twice.
    if (std::exchange(isOver, true)) return;
    _piece->Tweens().Kill();
    _piece->SetActive(false);
    // Filling the cells makes ShowBoard cover the whole well with bricks as the closing picture.
    std::ranges::fill(Board.Cells, 1);
    ShowBoard();

    for (int point = 0; point < _scoreNum; ++point) MakeAItem();
    if (_scoreNum >= MasterScore) Game().GameDataManager->UnlockOneAchievement("structMaster");
    _isOpenCtrl = false;
    GameSceneUiCtrl::NormalCtrlIn();
    GameSceneUiCtrl::BrickCtrlOut();
}

void russiaBrickMoveCtrl::MakeAItem() {
    // RandomFreeCell gives (0, 0) when the list is empty, which would put the item in the corner,
    // so a room without free cells gets none.
    if (rome->GetMap()->realEmptyPointsList.empty()) return;
    const GameDataManager& data = *Game().GameDataManager;
    const std::vector tables{&data.OneStarTable, &data.TwoStarTable, &data.ThreeStarTable};
    const Point cell = rome->GetMap()->RandomFreeCell();
    Item::CreateOneItemByStarFromTable(cell, rome, *MyTools::GetOneRandomElement(tables));
}

void BuildBrickFrame(ObjectRef object) {
    const ObjectRef cabinet = GameObject::Create("cabinet", object);
    cabinet->SetLocalPosition({0, 0, CabinetDepth});
    cabinet->Add<SpriteRenderer>("brickCabinet");

    const ObjectRef rules = GameObject::Create("rules", object);
    rules->SetLocalPosition({-0.29f, -1.36f, 0});
    rules->Add<Text>(TextStyle{.Size = 0.145f, .Tint = Palette::Cream, .LineSpacing = 1})->SetTerm("brick_rules");
}

}  // namespace Tessimar
