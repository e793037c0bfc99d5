// The rooms of a newcomer's first three levels: moving and eating, then the combo, then the first monster.
#pragma once

#include "world/rooms/rome.h"

namespace Tessimar {

class TutorialRome : public Rome {
protected:
    // What both rooms do once their grid stands.
    void FinishRoom();
};

class T1Rome : public TutorialRome {
public:
    T1Rome();

    std::string_view Kind() const override { return "T1Rome"; }

    // Starts the room, once the player has chosen a control scheme.
    static void DoSth();
};

// Levels 2 and 3.
class T2Rome : public TutorialRome {
public:
    T2Rome();

    std::string_view Kind() const override { return "T2Rome"; }

private:
    void DoSth();
};

}  // namespace Tessimar
