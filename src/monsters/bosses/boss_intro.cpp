#include "monsters/bosses/boss_intro.h"

#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "monsters/core/monster.h"
#include "player/roles/role_face.h"

namespace Tessimar {
namespace {

constexpr const char* Folder = "Ui/BeginBoss/";
constexpr float IntroTime = 2, LeaveTime = 0.4f;
constexpr Vec2 BandSize{560, 760}, LetterSize{64, 64}, PortraitSize{170, 170}, NameSize{150, 70};
constexpr Vec2 BandStart{300, 0}, LetterStart{0, 200}, LetterRest{18, 0}, OffStage{200, 0};

// Shares of the screen, from its middle. Each name rests on its owner's side of the letters, clear of the top bar
// and of the controls at the bottom.
constexpr Vec2 PortraitCorner{0.25f, 0.25f}, NameCorner{0.32f, -0.18f};

// Keeps a long name from running off the edge.
constexpr float NameInset = 16;

// The hint stays under the bar for the start of the fight.
constexpr Vec2 HintOffset{0, -24}, HintSize{340, 20};
constexpr float HintTime = 10, HintFadeTime = 1, HintTextSize = 13, NameTextSize = 20;

struct Motion {
    float EnterTime;
    Ease Enter, Leave;
    bool FadesIn;
};

constexpr Motion Glide{0.4f, Ease::InSine, Ease::OutSine, true}, Bounce{0.6f, Ease::OutBack, Ease::InBack, false};

// Brings a piece from `start` to `rest`, holds it, sends it to `end` and removes it.
ObjectRef Perform(const char* piece, const Motion& motion, Vec2 start, Vec2 rest, Vec2 end) {
    const ObjectRef object = Instantiate(Folder + std::string(piece), GameObject::Require("Canvas"));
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
void StageRival(float side, Sprite portrait, const std::string& nameTerm) {
    const Vec2 screen = GameObject::Require("Canvas")->Rect()->Size();
    const Vec2 portraitRest = side * PortraitCorner * screen, portraitStart = portraitRest + side * OffStage;
    Perform("NameFont", Glide, portraitStart, portraitRest, portraitStart)->Get<Image>()->Sprite = portrait;

    // A name crosses the whole screen, from its owner's side to the other.
    const Vec2 nameRest = side * NameCorner * screen, nameStart = nameRest + side * OffStage;
    const ObjectRef name = Perform("NameFont", Bounce, nameStart, nameRest, {-nameStart.x, nameStart.y});
    const Place caption{{-side * NameInset, 0}, NameSize};
    Style::AddLabel(name, "Text", caption, nameTerm, Style::Sized(Style::Outlined, NameTextSize));
}

void ShowHint(const std::string& term) {
    const auto hint = Style::AddLabel(GameObject::Require("BossBloodBar"), "BossHint", {HintOffset, HintSize}, term,
                                      Style::Sized(Style::Outlined, HintTextSize));
    hint->Object->Add<CanvasGroup>()->Fade(0, HintFadeTime).Delay(HintTime);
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
    Perform("LeftBlack", Glide, -BandStart, {0, 0}, -BandStart);
    Perform("RightGrey", Glide, BandStart, {0, 0}, BandStart);
    StageRival(-1, Game().NowRoleFace->GetBossBeginEfSprite(), Game().NowRoleFace->RoleNameTermId);
    StageRival(1, boss->BossBeginEfSprite, "boss_name_" + boss->Id());
    Perform("FontV", Bounce, LetterStart, -LetterRest, LetterStart);
    Perform("FontS", Bounce, -LetterStart, LetterRest, -LetterStart);
    Tweens::DelayedCall(IntroTime, [hint = "boss_hint_" + boss->Id()] {
        ShowBossBar();
        ShowHint(hint);
    });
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
