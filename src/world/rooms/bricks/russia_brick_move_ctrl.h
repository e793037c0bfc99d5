// The falling-blocks game as it is seen and played: the board's objects, the fall timer and the pad's buttons.
#pragma once

#include "core/prelude.h"
#include "world/rooms/bricks/brick_board.h"

namespace Tessimar {

class Rome;

class russiaBrickMoveCtrl : public Component {
public:
    Handle<Rome> rome;
    BrickBoard Board;
    bool isOver = false;

    // Hands the controls to the game.
    void OpenCtrl();

    void MoveLeftBrick() { MoveSideways(Steps::Left); }
    void MoveRightBrick() { MoveSideways(Steps::Right); }
    void RotateBrick();
    void DownSpeedUp() { _isFastFall = true; }
    void DownSpeedReback() { _isFastFall = false; }

    // Pays one item a point and gives the controls back. It acts once.
    void GameOver();

    bool IsPlaying() const { return _isOpenCtrl && !isOver; }
    int ScoreNum() const { return _scoreNum; }

    // Seconds to a row at this moment.
    float PerBrickTime() const;

    void OnStart() override;

private:
    void MoveSideways(Point step);
    void MoveDownBrick();
    void RealMoveBrick();
    void WaitToSettle();
    void LeaveMoveBrickToMap();
    void NewMoveFromTop();
    void Score();
    void MakeAItem();
    void ShowPiece();
    void ShowBoard();

    bool _isOpenCtrl = false, _isFastFall = false;
    int _scoreNum = 0;
    float _perBrickTimeNow = 0.3f;
    ObjectRef _piece, _preview;
    Grid<ObjectRef> _bricks;
    Handle<Text> _numTextMesh;
};

void BuildBrickFrame(ObjectRef object);

}  // namespace Tessimar
