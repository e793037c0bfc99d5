// The test program runs every test in one process. After each, whatever fixture it used, the process-wide state is
// taken down, so that no test finds what an earlier one made, registered or cached.
#include <gmock/gmock.h>

#include "engine/process_state.h"

namespace {

class FreshProcessState final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::ProcessState::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
