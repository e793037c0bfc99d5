#include "core/save/save_bootstrap.h"

#include <optional>
#include <vector>

#include "common/text.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/save/save_file.h"
#include "core/save/save_health.h"
#include "core/tools/my_tools.h"
#include "engine/device/files.h"
#include "platform/store/monetize_manager.h"

namespace Tessimar {
namespace {

// The numbers of a version such as "1.0.2"; none for a text that is not one.
std::optional<std::vector<int>> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& part : Quorvane::Split(version, '.')) {
        const std::optional<int> number = Quorvane::ParseNumber<int>(part);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.empty()) return std::nullopt;
    return numbers;
}

bool IsNewerVersion(const std::string& stored, const std::string& client) {
    const auto storedNumbers = VersionNumbers(stored), clientNumbers = VersionNumbers(client);
    return storedNumbers && clientNumbers && *storedNumbers > *clientNumbers;
}

// A newer version's progress would lose what this one doesn't know when it is brought in line, so the file is first
// set aside as it is, beside the saves, and the player is told. The record in memory is then written in its place;
// where the file can't be set aside, nothing is written over it, and the game plays on from memory.
void KeepNewerProgress(const std::string& storedVersion) {
    // Under a name of its own: it is no damage, so it is neither thinned with the damaged copies nor taken back as one.
    const std::optional<std::string> keptAs = Files::SetAside(ProgressFile.Path(), Files::NewerMark);
    if (!keptAs) {
        Log::Warning(
            "progress of version {} could not be kept aside; it is left as it is, and nothing is saved over it",
            storedVersion);
        ProgressFile.LeaveAsItIs();
        SaveHealth::NoteNewerLeft();
        return;
    }
    Log::Warning("progress of version {} is kept as {}", storedVersion, *keptAs);
    SaveHealth::NoteKeptNewer();
}

}  // namespace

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
    if (IsNewerVersion(storedVersion, config.GetClientVersion())) KeepNewerProgress(storedVersion);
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
