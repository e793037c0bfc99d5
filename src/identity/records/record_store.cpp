#include "identity/records/record_store.h"

#include "engine/process_state.h"
#include "identity/prelude.h"

namespace Quorvane::RealName::RealNameDataSavePath {
namespace {

std::string chosenRoot;

}  // namespace

std::string RootPath() {
    return chosenRoot.empty() ? Storage().InternalPersistentPath() + "/" + RealNameConst::REALNAME : chosenRoot;
}

void SetSavePath(std::string path) {
    chosenRoot = std::move(path);
}

std::string PlayerBirthNameDataPath() {
    return RootPath() + "/" + RealNameConst::PLAYERBIRTHNAMEDATA;
}

std::string PlayTimePurchaseDataPath() {
    return RootPath() + "/" + RealNameConst::PLAYTIMEPURCHASEDATA;
}

namespace {

const Engine::ProcessState::Resets resets([] { chosenRoot.clear(); });

}  // namespace

}  // namespace Quorvane::RealName::RealNameDataSavePath

namespace Quorvane::RealName {
namespace {

std::vector<RefusedRecord> refusedRecords;
const Engine::ProcessState::Resets refusedResets([] { refusedRecords.clear(); });

}  // namespace

std::vector<RefusedRecord> TakeRefusedRecords() {
    return std::exchange(refusedRecords, {});
}

void NoteRefusedRecord(RefusedRecord refused) {
    refusedRecords.push_back(std::move(refused));
}

}  // namespace Quorvane::RealName
