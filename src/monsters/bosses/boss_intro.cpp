#include "monsters/bosses/boss_intro.h"

#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "monsters/core/monster.h"
#include "player/roles/role_face.h"
#include "world/grid/point.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char* Folder = "Ui/BeginBoss/";
constexpr const char* IntroName = "BossIntro";
constexpr float IntroTime = 2, LeaveTime = 0.4f;
constexpr Vec2 BandSize{560, 760}, LetterSize{64, 64}, PortraitSize{170, 170}, NameSize{150, 70};
constexpr Vec2 BandStart{300, 0}, LetterStart{0, 200}, LetterRest{18, 0}, OffStage{200, 0};

// Shares of the screen, from its middle. Each name rests on its owner's side of the letters, clear of the top bar
// and of the controls at the bottom.
constexpr Vec2 PortraitCorner{0.25f, 0.25f}, NameCorner{0.32f, -0.18f};

// Keeps a long name from running off the edge.
constexpr float NameInset = 16;

// The hint hangs under the bar for the start of the fight, on a plate of its own, within the room's sides.
constexpr Vec2 HintPadding{8, 4};
constexpr float HintGap = 6, HintMaxWidth = 300, HintRoomInset = 10;
constexpr float HintTime = 10, HintFadeTime = 1, HintTextSize = 13, NameTextSize = 20;

struct Motion {
    float EnterTime;
    Ease Enter, Leave;
    bool FadesIn;
};

constexpr Motion Glide{0.4f, Ease::InSine, Ease::OutSine, true}, Bounce{0.6f, Ease::OutBack, Ease::InBack, false};

// Brings a piece from `start` to `rest`, holds it, sends it to `end` and removes it.
ObjectRef Perform(ObjectRef stage, const char* piece, const Motion& motion, Vec2 start, Vec2 rest, Vec2 end) {
    const ObjectRef object = Instantiate(Folder + std::string(piece), stage);
    object->Rect()->SetAnchoredPosition(start);
    const auto group = object->Add<CanvasGroup>();
    group->Alpha = motion.FadesIn ? 0 : 1;
    Sequence(object)
        .Append(object->Tweens().AnchoredMove(rest, motion.EnterTime).Ease(motion.Enter))
        .Join(group->Fade(1, motion.EnterTime))
        .AppendInterval(IntroTime - motion.EnterTime - LeaveTime)
        .Append(object->Tweens().AnchoredMove(end, LeaveTime).Ease(motion.Leave))
        .Join(group->Fade(0, LeaveTime))
        .OnComplete([object] { object->Destroy(); });
    return object;
}

// `side` is -1 for the role, at the lower left, and 1 for the boss, at the upper right.
// Where a piece of that height rests, moved up or down, whichever is nearer, to keep clear of the window.
Vec2 ClearOfWindow(Vec2 rest, float height, const BossIntroWindow& window) {
    const float low = rest.y - height / 2, high = rest.y + height / 2;
    if (high <= window.Bottom || low >= window.Top) return rest;
    const float up = window.Top - low, down = high - window.Bottom;
    return {rest.x, up <= down ? rest.y + up : rest.y - down};
}

void StageRival(const BossIntroWindow& window, ObjectRef stage, float side, Sprite portrait,
                const std::string& nameTerm) {
    const Vec2 screen = GameObject::Require("Canvas")->Rect()->Size();
    const Vec2 portraitRest = ClearOfWindow(side * PortraitCorner * screen, PortraitSize.y, window);
    const Vec2 portraitStart = portraitRest + side * OffStage;
    Perform(stage, "NameFont", Glide, portraitStart, portraitRest, portraitStart)->Get<Image>()->Sprite = portrait;

    // A name crosses the whole screen, from its owner's side to the other.
    const Vec2 nameRest = ClearOfWindow(side * NameCorner * screen, NameSize.y, window);
    const Vec2 nameStart = nameRest + side * OffStage;
    const ObjectRef name = Perform(stage, "NameFont", Bounce, nameStart, nameRest, {-nameStart.x, nameStart.y});
    const Place caption{{-side * NameInset, 0}, NameSize};
    Style::AddLabel(name, "Text", caption, nameTerm, Style::Sized(Style::Outlined, NameTextSize));
}

// The room's width on the canvas, less an inset at each side; none outside a room.
float RoomWidthOnCanvas() {
    const Handle<Camera> camera = Camera::Main();
    if (!Game().NowRome || !camera) return 0;
    const Bounds area = Game().NowRome->Area();
    const float scale = GameObject::Require("Canvas")->LocalScale().x;
    const auto canvasX = [&](Vec2 world) { return ScreenToInterface(camera->WorldToScreen(world)).x / scale; };
    return std::abs(canvasX(area.Max) - canvasX(area.Min)) - 2 * HintRoomInset;
}

void ShowHint(const std::string& term) {
    const ObjectRef hint =
        AddRect(GameObject::Require("BossBloodBar"), "BossHint", {{0, -HintGap}, {0, 0}, Anchor::Bottom, Anchor::Top});
    Style::AddPlatedText(hint, Style::Sized(Style::Body, HintTextSize))->SetTerm(term);
    const float room = RoomWidthOnCanvas();
    Style::FitPlate(hint, HintPadding, room > 0 ? std::min(HintMaxWidth, room) : HintMaxWidth);
    hint->Add<CanvasGroup>()->Fade(0, HintFadeTime).Delay(HintTime);
}

// The level's label, still fading on the curtain, would show through the letters.
void HideLevelLabel() {
    if (const ObjectRef label = GameObject::Find("levelInfoText")) {
        const Handle<Text> text = label->Get<Text>();
        text->Tweens().Kill();
        text->SetEnabled(false);
    }
}

Template Piece(const char* name, const char* sprite, Vec2 size, Material::Effect look = Material::Effect::Plain) {
    return {Folder + std::string(name), [=](ObjectRef object) {
                object->Add<RectTransform>(Place{.Size = size});
                object->Add<Image>(sprite)->Material.Look = look;
            }};
}

}  // namespace

void BossBeginEf(Handle<Monster> boss) {
    HideLevelLabel();
    const ObjectRef intro = AddRect(GameObject::Require("Canvas"), IntroName);
    const auto window = intro->Add<BossIntroWindow>();
    for (const ObjectRef& stage : {window->Above, window->Below}) {
        Perform(stage, "LeftBlack", Glide, -BandStart, {0, 0}, -BandStart);
        Perform(stage, "RightGrey", Glide, BandStart, {0, 0}, BandStart);
        StageRival(*window, stage, -1, Game().NowRoleFace->GetBossBeginEfSprite(), Game().NowRoleFace->RoleNameTermId);
        StageRival(*window, stage, 1, boss->BossBeginEfSprite, "boss_name_" + boss->Id());
        Perform(stage, "FontV", Bounce, LetterStart, -LetterRest, LetterStart);
        Perform(stage, "FontS", Bounce, -LetterStart, LetterRest, -LetterStart);
    }
    intro->After(IntroTime, [intro] { intro->Destroy(); });
    // A boss without a bar (the card duel) explains itself on its table's sign, and its bar stays off the screen.
    Tweens::DelayedCall(IntroTime, [hint = "boss_hint_" + boss->Id(), hasBar = bool(boss->BossBloodBarGameObject)] {
        ShowBossBar();
        if (hasBar) ShowHint(hint);
    });
}

void BossIntroWindow::OnCreate() {
    const Vec2 screen = Object->Parent()->Rect()->Size();
    const auto stageIn = [&](const char* name, Vec2 edge) {
        const ObjectRef clip = AddRect(Object, name, {{0, 0}, {0, 0}, {0, edge.y}, edge, {1, 0}});
        clip->Add<Clip>();
        return AddRect(clip, "Stage", {{0, 0}, screen, edge, edge});
    };
    Above = stageIn("Above", Anchor::Top);
    Below = stageIn("Below", Anchor::Bottom);
    OnLateUpdate();
}

// The band of the screen that the role's row and the rows beside it take, in canvas units from the middle; none
// before the role is there.
void BossIntroWindow::OnLateUpdate() {
    const ObjectRef role = Game().RoleGameObject;
    const Handle<Camera> camera = Camera::Main();
    const float height = Object->Rect()->Size().y;
    float top = 0, bottom = 0;
    if (role && camera && Object->Parent()) {
        const float scale = Object->Parent()->LocalScale().y;
        const auto canvasY = [&](Vec2 world) { return ScreenToInterface(camera->WorldToScreen(world)).y / scale; };
        const Vec2 at(role->Position());
        const float reach = std::abs(canvasY(at + Vec2(0, CellPitch)) - canvasY(at)) * WindowCells / 2;
        top = canvasY(at) + reach;
        bottom = canvasY(at) - reach;
    }
    Top = top;
    Bottom = bottom;
    Above->Parent()->Rect()->SetHeight(std::max(height / 2 - top, 0.0f));
    Below->Parent()->Rect()->SetHeight(std::max(height / 2 + bottom, 0.0f));
}

bool IsBossIntroPlaying() {
    return static_cast<bool>(GameObject::Find(IntroName));
}

void ShowBossBar() {
    GameObject::Require("BossBloodBar")->SetLocalScale(1);
}

void RegisterBossIntroTemplates() {
    RegisterTemplates({
        // The bands lie over the whole room, which shows faintly through them.
        Piece("LeftBlack", "boss_intro_role_band", BandSize, Material::Effect::Shade),
        Piece("RightGrey", "boss_intro_boss_band", BandSize, Material::Effect::Shade),
        Piece("FontV", "boss_intro_v", LetterSize),
        Piece("FontS", "boss_intro_s", LetterSize),
        Piece("NameFont", "empty", PortraitSize),
    });
}

}  // namespace Tessimar
