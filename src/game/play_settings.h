#pragma once
// Names of the values the game keeps in the settings store between runs, in one place.

#include <string>

namespace vexlo::play_settings {

// "1" once the player chose not to be asked before an unsolved game is left.
inline constexpr const char* kLeaveWithoutAsking = "LeaveGameWithoutAsking";

// Per level 0..4: the number of solved games and the best time in milliseconds.
inline std::string SolvedCountKey(int level) { return "SolvedGames" + std::to_string(level); }
inline std::string BestTimeKey(int level) { return "BestTimeMs" + std::to_string(level); }

}  // namespace vexlo::play_settings
