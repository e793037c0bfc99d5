#include "monsters/bosses/new_lover_boss.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "player/stats/heart_system.h"

namespace Tessimar {
namespace {

// Where an interface object sits on the canvas, in the canvas's own units.
Vec2 OnCanvas(ObjectRef canvas, ObjectRef object) {
    if (!object || !object->Rect()) return Vec2(0);
    return canvas->Rect()->ScreenToLocal(object->Rect()->ScreenBounds().Center());
}

}  // namespace

void NewLoverBoss::HeartToBloodEf() {
    const ObjectRef canvas = GameObject::Find("Canvas");
    if (!canvas) return;
    const std::vector<Heart>& hearts = Game().HeartSystem->HeartList;
    const auto last = std::find_if(hearts.rbegin(), hearts.rend(),
                                   [](const Heart& heart) { return heart.HeartState() != HeartState::Empty; });
    const Vec2 start = last == hearts.rend() ? Vec2(0) : OnCanvas(canvas, last->ImageGameObject);
    const Vec2 end = OnCanvas(canvas, GameObject::Find("DiamondNumText"));

    const ObjectRef flight = Instantiate(MyTools::PathOfItemPrefab + "heartToBlood", canvas);
    flight->SetLocalScale(1);
    flight->Rect()->SetAnchoredPosition(start);
    flight->Tweens().AnchoredMove(end, HeartFlightTime).OnComplete([flight] { MyTools::KillGameObject(flight); });
}

void NewLoverBoss::OneHeartToBlood() {
    DataManager& game = Game();
    if (game.IsLifeUiCenter) return;
    HeartToBloodEf();
    game.HeartSystem->ForceMinusOneHurt();
    game.SetAllBloodCount(game.AllBloodCount() + BallsPerHeart);
}

}  // namespace Tessimar
