// The rooms whose door stays open: their gift lies there from the start, behind fire or thorns and three guards.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class HazardRome : public ChallengeRome {
protected:
    void FinishRoom();
};

class FireDragonRome : public HazardRome {
public:
    explicit FireDragonRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "FireDragonRome"; }
};

class ThornRome : public HazardRome {
public:
    explicit ThornRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "ThornRome"; }
};

// The pit: a shape room's layout with monsters in it. No room has a door to it.
class KengRome : public SideRome {
public:
    explicit KengRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "KengRome"; }
};

}  // namespace Tessimar
