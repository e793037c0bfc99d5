/*
 * Turns rows of the saved progress into tiles that open a shared panel when tapped. A kind
 * supplies the entries, Build makes a tile from each and counts the new ones, and a tap plays a
 * sound, marks a new entry as seen, saves and fills the panel. An entry points into its saved row,
 * so a change of state made here is a change of the progress itself. The tiles' handlers hold the
 * gallery's address, so it must stay in place once Build has run.
 */
#include "scenes/home/gallery.h"

#include "common/style/widgets.h"
#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_static_tools.h"
#include "scenes/ui/navigation.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {

// One row of the progress file, with the words and the picture that its gallery shows for it.
struct GalleryEntry {
    // Points at the state inside the row and shares ownership of the whole row.
    std::shared_ptr<LockState> State;
    std::string Picture, NameTerm, Info, LockedHint;
    // Empty for monsters and achievements, so it is tested before it is called.
    Action OnSeen{};
};

struct GalleryKind {
    // "Item" finds "ItemContent", "ItemButtonNotice" and "ScrollViewItem".
    std::string Name;
    // A function rather than a list, so the rows are read and their words translated when Build
    // runs, not when the constants below are initialised.
    std::vector<GalleryEntry> (*AliveEntries)();
    // When set, a tap plays the button sound ahead of the one that fits the entry's state.
    bool ClicksOnEveryTap;
};

namespace {

using Localization::Translate;

constexpr Color DisableColor{0.15f, 0.15f, 0.15f, 1};
constexpr int RockingAngle = 8;
constexpr float RockingTime = 0.1f, NavigationCone = 15;

// The aliasing constructor of shared_ptr: the result counts as an owner of the row but
// dereferences to its LockState.
template <class Row>
std::shared_ptr<LockState> StateOf(const std::shared_ptr<Row>& row) {
    return {row, &row->LockState};
}

// Keeps the order of the saved rows. A row without a config, or with one that is not Alive, is
// left out; the null test has to precede the LIFESTATE test.
template <class Row, class Config, class Describe>
std::vector<GalleryEntry> AliveEntries(const SaveRows<Row>& rows, const RowsById<Config>& table, Describe describe) {
    std::vector<GalleryEntry> entries;
    for (const auto& row : rows)
        if (const Config* config = FindRow(table, row->Id); config && config->LIFESTATE == LifeState::Alive)
            entries.push_back(describe(row, *config));
    return entries;
}

// The name stays a term, while the info and the hint are translated at once. The last lambda holds
// the row itself, because the item is handed on when it is first seen.
GalleryEntry DescribeItem(const std::shared_ptr<JsonItem>& row, const ItemConfigData&) {
    return {StateOf(row),
            row->Id,
            row->GetItemNameTermId(),
            Translate(row->GetItemInfoTermId()),
            Translate(row->GetItemUnlockMethodTermId()),
            [row] { Game().GameDataManager->AddJustUnlockItemToOutTable(row); }};
}

GalleryEntry DescribeMonster(const std::shared_ptr<JsonMonster>& row, const MonsterConfigData& config) {
    return {StateOf(row), "Arrest_" + row->Id, row->GetMonsterNameTermId(),
            TranslateWith("monster_panel_info", Translate(row->GetMonsterMoveTermId()),
                          Translate(row->GetMonsterSkillTermId())),
            TranslateWith("monster_panel_info_unknow", config.Unlocktimes)};
}

// The same text serves before and after unlocking, so the condition can still be read once it is
// met.
GalleryEntry DescribeAchievement(const std::shared_ptr<JsonAchievement>& row, const AchievementConfigData& config) {
    const std::string hint = TranslateWith(row->GetAchievementUnlockInfoTermId(), config.Unlocktimes);
    return {StateOf(row), row->Id, row->GetAchievementNameTermId(), hint, hint};
}

std::vector<GalleryEntry> Items() {
    return AliveEntries(Game().Progress().JsonItem, GameConfigManager::GetInstance().ItemConfigDataDic, DescribeItem);
}

std::vector<GalleryEntry> Monsters() {
    return AliveEntries(Game().Progress().JsonMonster, GameConfigManager::GetInstance().MonsterConfigDataDic,
                        DescribeMonster);
}

std::vector<GalleryEntry> Achievements() {
    return AliveEntries(Game().Progress().JsonAchievement, GameConfigManager::GetInstance().AchievementConfigDataDic,
                        DescribeAchievement);
}

// These need static life, since a Gallery keeps only a reference to its kind.
const GalleryKind ItemKind{"Item", Items, true}, MonsterKind{"Monster", Monsters, true};
const GalleryKind AchievementKind{"Achievement", Achievements, false};

// A locked entry uses its real picture too, tinted almost black.
void ShowPicture(Handle<Image> image, const GalleryEntry& entry) {
    image->Sprite = entry.Picture;
    image->Tint = *entry.State == LockState::Lock ? DisableColor : Colors::White;
}

const char* SoundOf(LockState state) {
    if (state == LockState::Lock) return "sfx_sounds_error1";
    return state == LockState::NoSee ? "sfx_sounds_powerup3" : "sfx_sounds_button2";
}

// The icons are taken by value because the routine resumes after Build has returned. Links depend
// on positions, so the layout is arranged first; the icons share one parent, and the first one is
// enough to find it.
Routine LinkOnceLaidOut(std::vector<ObjectRef> icons) {
    co_await NextFrame();
    if (!icons.empty()) icons.front()->Parent()->Get<Layout>()->Arrange();
    UINavigationLibrary::CalculateNavigation(icons, NavigationCone);
}

}  // namespace

Gallery Gallery::OfItems() {
    return Gallery(ItemKind);
}

Gallery Gallery::OfMonsters() {
    return Gallery(MonsterKind);
}

Gallery Gallery::OfAchievements() {
    return Gallery(AchievementKind);
}

// The mark must be found and the count set to 0 before tiles are added, as AddIcon counts upwards
// from there.
void Gallery::Build(Component& owner) {
    _noticeMark = GameObject::Require(_kind.Name + "ButtonNotice");
    SetNoticeNum(0);
    const auto view = Named<ScrollView>("ScrollView" + _kind.Name);
    for (const GalleryEntry& entry : _kind.AliveEntries()) AddIcon(entry, view->Content);
    view->SetVerticalPosition(1);
    owner.StartRoutine(LinkOnceLaidOut(_icons));
}

void Gallery::AddIcon(const GalleryEntry& entry, ObjectRef parent) {
    const ObjectRef tile = _icons.emplace_back(Instantiate("Ui/ItemImage", parent));
    const auto icon = tile->RequireChild("Picture")->Get<Image>();
    icon->Object->SetName("Gallery_" + entry.Picture);
    ShowPicture(icon, entry);
    // The star replaces the sprite that ShowPicture has just set. The real picture returns when a
    // tap calls ShowPicture again.
    if (*entry.State == LockState::NoSee) {
        icon->Sprite = "NoticeStar";
        MyStaticTools::ImageLoopRotateLocalZ(icon, RockingAngle, RockingTime);
        SetNoticeNum(_noticeNum + 1);
    }
    // The entry is copied into the handler, since the list that Build loops over is gone by the
    // time of a tap.
    tile->Get<Button>()->OnClick.Add([this, entry, icon] { ClickOnImageUi(entry, icon); });
}

void Gallery::SetNoticeNum(int count) {
    _noticeNum = count;
    _noticeMark->SetActive(count > 0);
}

void Gallery::ClickOnImageUi(const GalleryEntry& entry, Handle<Image> icon) {
    if (_kind.ClicksOnEveryTap) PlaySfx("sfx_sounds_button2");
    // The sound is picked while the state is still NoSee. After MarkSeen it would be that of an
    // entry seen before.
    PlaySfx(SoundOf(*entry.State));
    if (*entry.State == LockState::NoSee) MarkSeen(entry, icon);

    const bool isLocked = *entry.State == LockState::Lock;
    Named<Text>("nameTMP")->SetTerm(isLocked ? "unlocked" : entry.NameTerm);
    Named<Text>("infoTMP")->SetContent(isLocked ? entry.LockedHint : entry.Info);
    ShowPicture(icon, entry);
    ShowPicture(Named<Image>("panelObjectImage"), entry);
    PanelInfoIo(true);
}

// Called only for a NoSee entry, which it turns to Unlock, so a row lowers the count once: with
// three new rows the first tap leaves two. OnSeen comes before the save so that what it changes in
// the progress is written too.
void Gallery::MarkSeen(const GalleryEntry& entry, Handle<Image> icon) {
    MyStaticTools::CancelImageLoopRotateLocalZ(icon, 0);
    *entry.State = LockState::Unlock;
    SetNoticeNum(_noticeNum - 1);
    if (entry.OnSeen) entry.OnSeen();
    Game().GameDataManager->SaveSetToJson();
}

void Gallery::PanelInfoIo(bool isOut) {
    const ObjectRef panel = GameObject::Require("jumpInfoPanel"), background = GameObject::Require("jumpPanelBg");
    if (isOut)
        OpenPopUp(panel, background);
    else
        ClosePopUp(panel, background);
}

// The tile is light enough to show a silhouette.
void BuildGalleryIcon(ObjectRef object) {
    // AddIcon looks up the child by the name "Picture" and the click through the Button, so both
    // must remain. The sprite is left empty here for ShowPicture to set.
    object->Add<RectTransform>();
    object->Add<Image>("ui_card", Palette::Violet)->CatchesPointer = true;
    object->Add<Button>();
    Style::AddImage(object, "Picture", Place::Fill(4), {})->CatchesPointer = true;
}

}  // namespace Tessimar
