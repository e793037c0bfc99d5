#include "scenes/home/story_overlay.h"

#include <algorithm>

#include "common/style/widgets.h"
#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_set_manager.h"
#include "engine/render/text_layout.h"
#include "scenes/ui/event_components.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

constexpr float DefaultCharactersPerSecond = 10, BlinkTime = 0.7f;

// At its faintest the prompt still reads against the page.
constexpr float FaintestPrompt = 0.6f;

// Where the picture's and the story's middles lie, as shares of the page's height from its bottom, and the tallest
// that the story's box grows: on a tall screen the page's spare height is shared out between them.
constexpr float PictureHeightShare = 0.77f, StoryHeightShare = 0.36f, StoryBoxHeight = 270;

float CountCharacters(const std::string& utf8) {
    return static_cast<float>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// The prompt's control takes the focus only while it shows a prompt, so that no frame goes round an empty box.
void SetPromptShown(bool isShown) {
    Named<Button>("TutorialButton")->IsInteractable = isShown;
}

// Blinks the prompt, and lets the next tap go on.
void Prompt(const char* term, Action next) {
    SetPromptShown(true);
    const auto prompt = Named<Text>("TutorialButtonText");
    prompt->SetTerm(term);
    prompt->Tweens().Kill();
    prompt->Tint.a = FaintestPrompt;
    prompt->Tweens().Fade(1, BlinkTime).Ease(Ease::Linear).Loops(Endless, LoopMode::BackAndForth);
    OnClick("TutorialButton", std::move(next));
}

// The box is as tall as the whole text, which is typed from its top: so the text ends up centred where the box is.
void FitToText(const Handle<Text>& story, const std::string& text) {
    const Handle<RectTransform> rect = story->Object->Rect();
    rect->SetHeight(StoryBoxHeight);
    rect->SetHeight(std::min(TextLayout(text, story->Style, rect->LocalBounds()).Extent.y, StoryBoxHeight));
}

// Taps do nothing until the text is complete.
void TypeOut(const char* term, Action onTyped) {
    GameObject::Require("TutorialPanel")->SetLocalScale(1);
    Named<Button>("TutorialButton")->OnClick.Clear();
    Named<Text>("TutorialButtonText")->SetContent("");
    SetPromptShown(false);

    const std::string text = Localization::Translate(term);
    const float speed =
        GameConfigManager::GetInstance().GetFloatConfigDataViaId("DisplayTextNumberPerSec", DefaultCharactersPerSecond);
    const auto story = Named<Text>("StoryText");
    story->SetContent("");
    FitToText(story, WithLineBreaks(text));
    story->Type(WithLineBreaks(text), CountCharacters(text) / speed).Ease(Ease::Linear).OnComplete(std::move(onTyped));
}

void DisplayTestText(const Action& beginTutorial) {
    TypeOut("need_pass_test", [beginTutorial] { Prompt("begin_test", beginTutorial); });
}

void ZeroStoryPanel() {
    GameObject::Require("TutorialPanel")->SetLocalScale(0);
    AudioManager::GetInstance().PlayMusic("BGM_home");
}

void AfterGxTextDisplay() {
    Prompt("tap_to_continue", ZeroStoryPanel);
    Game().Settings().IsGX = false;
    Game().GameSetManager->SaveSetToJson();
}

}  // namespace

void StartStoryOverlay(Action beginTutorial) {
    AudioManager& audio = AudioManager::GetInstance();
    if (!Game().Settings().TutorialPassed) {
        TypeOut("story",
                [beginTutorial] { Prompt("tap_to_continue", [beginTutorial] { DisplayTestText(beginTutorial); }); });
        audio.PlayMusic("BGM_SaveGirl1");
    } else if (Game().Settings().IsGX) {
        TypeOut("pass_test", AfterGxTextDisplay);
        audio.PlayMusic("BGM_SaveGirl2");
    } else {
        audio.PlayMusic("BGM_home");
    }
}

void BuildStoryOverlay(ObjectRef canvas) {
    using namespace Style;
    const ObjectRef panel = AddBlocker(canvas, "TutorialPanel", Palette::Night)->Object;
    AddImage(panel, "StoryPicture", {{0, 0}, {252, 210}, {0.5f, PictureHeightShare}}, "story_tower")
        ->Object->Add<Animator>("Ui/Float");
    AddLabel(panel, "StoryText", {{0, 0}, {256, StoryBoxHeight}, {0.5f, StoryHeightShare}}, "", Sized(Paragraph, 17));

    // A tap anywhere on the page goes on, but keys focus the prompt alone, so that their frame goes round it.
    const auto page = AddImage(panel, "TutorialPage", Place::Fill(12), {}, Colors::Clear);
    page->CatchesPointer = true;
    const auto button = AddImageButton(panel, "TutorialButton", Place::Row(56, 44, 0, 16), "empty");
    button->IsMainAction = true;
    button->PressedScale = 1;
    page->Object->Add<ClickEventComponent>()->RegisterClickAction([button] { button->OnClick.Raise(); });
    button->Look = AddLabel(panel, "TutorialButtonText", Place::Row(56, 30, 0, 16), "", Tinted(Body, Palette::Gold));
    panel->SetLocalScale(0);
}

}  // namespace Tessimar
