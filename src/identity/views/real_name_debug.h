// The testers' panel, where a channel has `OpenDebugWindow`: it fakes payments, ages, play time and the feature's
// clock, clears the records and shows them. Its widgets hold no state of their own: every frame each is brought in
// line with what it stands for.
#pragma once

#include "common/scene_singleton.h"
#include "identity/views/real_name_views.h"

namespace OstraRealName::Example {

using namespace UI;

class RealNameDebug final : public OstraCommon::Util::Singleton<RealNameDebug> {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using DateTime = Quorvane::DateTime;

    // 0 or less makes the player a visitor.
    static void SetAge(int age);
    static Task<> SetLoginSvrFetchSdkSvr(std::string address);

    void BuildEdgeButtons();
    void BuildPaymentRow();
    void BuildRecordRows();
    void BuildClockRows();
    void BuildServerRows();

    ObjectRef AddRow();
    void AddReadout(std::string name, std::function<std::string()> text);

    // A toggle and a number: while the toggle is on the number is applied, and otherwise it shows the current value.
    void AddOverride(const std::string& name, const std::string& caption, std::function<int()> read,
                     std::function<void(int)> apply);

    void ShowClock();
    void ApplyClock();
    void StepClock();

    ObjectRef toolArea, rows;
    std::vector<Action> edgeDraws, toolDraws;

    std::vector<Handle<TextField>> clockFields;  // year to second
    bool isShowingClock = false;                 // so that showing the time is not taken for typing one
    bool normalRunTime = true;
    bool continueCustomTime = false;  // the faked clock runs on
    int setTimeSpeed = 1;
    double lastClockStep = 0;  // real time
};

}  // namespace OstraRealName::Example
