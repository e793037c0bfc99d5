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
