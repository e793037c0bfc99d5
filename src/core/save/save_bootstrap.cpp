#include "core/save/save_bootstrap.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/save/save_file.h"
#include "core/tools/my_tools.h"
#include "platform/store/monetize_manager.h"

namespace Tessimar {

void BootstrapSaves() {
    DataManager& game = Game();
    if (game.IsInitJsonData) return;

    // Its first use reads the progress and purchase files, as the settings manager reads its own.
    GameConfigManager& config = GameConfigManager::GetInstance();
    if (!game.GameSetManager) game.GameSetManager = std::make_unique<GameSetManager>();
    game.GameSetManager->Init();
    game.IsInitJsonData = true;

    // At the version that last reconciled them the lists stay as they are, and nothing is written, unless a row that
    // the game looks up by id is missing, unknown to the tables or there twice, as in a file made afresh or edited.
    const std::string storedVersion = game.GameDataManager->GetLocalVersion();
    if (storedVersion == config.GetClientVersion() && config.AreSavesComplete()) return;
    MyTools::LogInEditorMode("from " + storedVersion + " to " + config.GetClientVersion());
    game.Progress().Version = config.GetClientVersion();
    config.CheckConfig();
}

void ResetProgressAndPurchases() {
    ProgressFile.WriteDefault();
    PurchaseFile.WriteDefault();
    MonetizeManager::GetInstance().ReadJsonData();
    Game().GameDataManager->ReadJsonData();
}

}  // namespace Tessimar
