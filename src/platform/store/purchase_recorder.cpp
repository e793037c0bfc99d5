/*
 * Keeps the purchase list in memory and rewrites the whole enciphered file on each save. Callers
 * of records() share one list by reference, and LoadRecords replaces its content, so changes not
 * yet saved are lost by a reload.
 */
#include "platform/store/purchase_recorder.h"

#include "engine/device/device.h"
#include "engine/process_state.h"
#include "platform/kit/json_util.h"
#include "platform/local_time.h"
#include "platform/platform_settings.h"
#include "platform/sdk/host_bridge.h"

namespace Tessimar::PurchaseRecorder {
namespace {

using namespace Engine;
using namespace Yrm;
using Records = std::vector<std::string>;

std::optional<Records> LoadedRecords;
// After a reset of the process state the next records() reads the file again.
const Engine::ProcessState::Resets resets([] { LoadedRecords.reset(); });

void Write(const Records& list) {
    const std::string cipherText = CryptUtil::EncryptDES(JsonUtil::ToJson(list), PlatformSettings::PurchaseRecordKey());
    FileUtil::WriteFile(FilePath(), cipherText);
    Log::Info("SaveContent:{}", cipherText);
}

}  // namespace

std::string FilePath() {
    return Device::Info().PersistentFolder + "/purchase_records.bytes";
}

Records& records() {
    if (!LoadedRecords) LoadRecords();
    return *LoadedRecords;
}

void LoadRecords() {
    if (!FileUtil::Exists(FilePath())) {
        // The file itself appears only with the first save.
        LoadedRecords.emplace();
        return;
    }
    if (FileUtil::ReadFile(FilePath()).empty()) Write({"aaa", "bbb", "ccc"});
    const std::string cipherText = FileUtil::ReadFile(FilePath());
    Log::Info("AfterSave:{}", cipherText);
    // If this throws, the list stays as it was; on a first load it is still unset, so the next
    // records() tries again.
    LoadedRecords =
        JsonUtil::ParseJson<Records>(CryptUtil::DecryptDES(cipherText, PlatformSettings::PurchaseRecordKey()));
}

void SaveRecords() {
    Write(records());
}

void RecordPurchase(const std::string& name, const std::string& /*orderId*/) {
    // records() loads the file before the append, so the save that follows keeps the earlier
    // purchases.
    records().push_back(name + ";" + LocalTimeText());
    SaveRecords();
}

void ShowRecords() {
    HostBridge::Current().Call(HostClass::PurchaseManager, "showInfos", records());
}

}  // namespace Tessimar::PurchaseRecorder
