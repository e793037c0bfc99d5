/*
 * Enciphers save text with AES and writes the result as Base64, and reverses both steps to read
 * it. The key depends on the device id, so a save can be read only where the key comes out the
 * same.
 */
#include "core/save/security_tool.h"

#include "common/crypto/primitives.h"
#include "engine/device/device.h"
#include "engine/process_state.h"

namespace Tessimar {
namespace {

using namespace Quorvane;

constexpr std::size_t HalfKeyLength = 16;
static_assert(std::string_view(TESSIMAR_SAVE_KEY_DIGITS).size() == HalfKeyLength);

}  // namespace

const SecurityTool& SecurityTool::GetInstance() {
    // Keyed by the device, which a test program changes between games.
    static Engine::ProcessState::Lazy<const SecurityTool> instance;
    return instance.Get([] { return new SecurityTool(Engine::Device::Info().Id); });
}

SecurityTool::SecurityTool(const std::string& deviceId) : SecurityTool(TESSIMAR_SAVE_KEY_DIGITS, deviceId) {}

// The second half is the device id's first 16 characters, filled up from the private key when the
// id is shorter: an id of 10 characters takes 6 more. With a private key of 16 characters the
// whole is 32.
SecurityTool::SecurityTool(const std::string& privateKey, const std::string& deviceId)
    : _key(privateKey + (deviceId + privateKey).substr(0, HalfKeyLength)) {}

std::string SecurityTool::RijndaelEncrypt(std::string_view text) const {
    return Crypto::ToBase64(Crypto::AesEcbEncrypt(ToBytes(text), ToBytes(_key)));
}

std::string SecurityTool::RijndaelDecrypt(std::string_view text) const {
    return ToText(Crypto::AesEcbDecrypt(Crypto::FromBase64(text), ToBytes(_key)));
}

namespace {

const Engine::ProcessState::Restores restores(SecurityTool::IsDecryptOnStart, SecurityTool::IsEecryptOnEnd);

}  // namespace

}  // namespace Tessimar
