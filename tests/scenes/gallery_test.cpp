// What the galleries show for each row, in both languages, and the testing panel that only development builds offer.
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/settings_data.h"
#include "drive/options.h"
#include "engine/device/localization.h"
#include "engine/render/atlas.h"
#include "support/game_test.h"

namespace Tessimar {
namespace {

bool IsChinese(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

class Galleries : public GameTest {
protected:
    void OpenHome() {
        Run("until /scene == Menu");
        Game().Settings().TutorialPassed = true;
        Run("tap BeginButton\nuntil /scene == Home\nwait 0.5");
    }

    // Each of these terms reads as its own text, in English and in Chinese.
    static void ExpectBothLanguages(const std::vector<std::string>& terms) {
        for (const std::string_view language : {Localization::English, Localization::Chinese}) {
            Localization::SetLanguage(language);
            for (const std::string& term : terms) {
                ASSERT_TRUE(Localization::HasTerm(term)) << term;
                const std::string text = Localization::Translate(term);
                EXPECT_FALSE(text.empty()) << term << " in " << language;
                EXPECT_EQ(IsChinese(text), language == Localization::Chinese) << term << ": " << text;
            }
        }
    }
};

TEST_F(Galleries, EveryBadgeAndMonsterHasItsPictureNameAndHintInBothLanguages) {
    OpenHome();
    std::vector<std::string> terms = {"unlocked", "monster_panel_info_unknow"};
    for (const auto& row : Game().Progress().JsonAchievement) {
        EXPECT_TRUE(Atlas::Find(row->Id)) << "badge " << row->Id;
        terms.push_back(row->GetAchievementNameTermId());
        terms.push_back(row->GetAchievementUnlockInfoTermId());
    }
    EXPECT_EQ(Game().Progress().JsonAchievement.size(), 20u);
    for (const auto& row : Game().Progress().JsonMonster) {
        EXPECT_TRUE(Atlas::Find("Arrest_" + row->Id)) << "portrait " << row->Id;
        terms.push_back(row->GetMonsterNameTermId());
        terms.push_back(row->GetMonsterMoveTermId());
        terms.push_back(row->GetMonsterSkillTermId());
    }
    ExpectBothLanguages(terms);
    // Only a frame for the two lines above, the same in both languages.
    EXPECT_TRUE(Localization::HasTerm("monster_panel_info"));
}

class DevelopmentBuild : public Galleries {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Profile = "dev"; }
};

TEST_F(DevelopmentBuild, OffersTheDebugPanelInARun) {
    // The identity feature's first notice comes first in this build.
    Run("until /scene == Menu\nwait 1\ntap btn_confirm\nwait 0.5");
    Run("start 2\nremove monsters\nwait 1\ntap DebugPanelButton\nwait 0.2");
    EXPECT_TRUE(GameObject::Find("ItemCtrl"));
    Run("tap DebugClose\nwait 0.2");
    EXPECT_FALSE(GameObject::Find("ItemCtrl"));
}

}  // namespace
}  // namespace Tessimar
