// For tests of the role and the world in a room whose layout never changes.
#pragma once

#include <string>

#include "support/game_test.h"

class FixedRoomTest : public GameTest {
protected:
    // The second tutorial room: fixed, and without monsters. The role starts on its centre, (5, 4), and has not moved.
    //
    //     9  # o o o . o o o #
    //     8  # o # . # . # o #
    //     7  # o # . # . # o #
    //     6  # . # . # . # . #
    //     5  # o o o . . . o #
    //   2-4  # o # . # . # o #
    //     1  # o o o o o o o #
    void StartInFixedRoom(const std::string& role = "Angel");
};
