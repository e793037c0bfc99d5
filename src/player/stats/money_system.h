// The run's diamonds, shown on the counter and, for a moment after each change, over the role.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class MoneySystem : public Tracked {
public:
    explicit MoneySystem(int beginNum) : moneyNum(beginNum) {}

    // The floating text; may be absent.
    Handle<Text> FloatingText;

    // Always 999 while the black card is carried.
    int MoneyNum() const;
    void SetMoneyNum(int value);
    // The count never falls below 0.
    void ChangeNum(int x);
    void FreshText();

private:
    std::string CountText() const;
    void ShowChange(int x);

    int moneyNum;
};

// Hands its object's text to the money system.
class MoneyTextCtrl : public Component {
public:
    void OnStart() override;
};

}  // namespace Tessimar
