// The one call that wires the library's facades to the engine and installs the channel's configuration.
#pragma once

#include <string>

namespace OstraCommon::Util::CommonAgent {

// Only the first call does anything. A channel name that is not empty replaces the file's.
void Init(const std::string& channelName);

}  // namespace OstraCommon::Util::CommonAgent
