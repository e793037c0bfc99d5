// The driver's commands, by family, and what they share.
#pragma once

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace Drive {

// step, wait, state, expect, until, object, shot, perf, allow-errors
void AddObservingCommands(Driver& driver);

// tap, down, move, up, key, type, focus, clock
void AddInputCommands(Driver& driver);

// start
void AddStartCommand(Driver& driver);

// set, place, remove, teleport, hurt
void AddSetupCommands(Driver& driver);

// autoplay
void AddAutoplayCommand(Driver& driver);

// monkey
void AddMonkeyCommand(Driver& driver);

// save, host
void AddPlatformCommands(Driver& driver);

// accounts
void AddAccountsCommand(Driver& driver);

// Everything that "state" answers but "ok".
Json DescribeState();

// To four places, so that answers do not show the noise of float arithmetic.
double Rounded(double value);

// Whether a level stands, with its role and hearts.
bool IsInRun();

// By name or "a/b" path; active objects first, then hidden ones. Throws when there is none.
Engine::ObjectRef FindObject(const std::string& name);

}  // namespace Drive
