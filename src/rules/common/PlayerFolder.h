#pragma once
// Where the player's own files live: player.dat, curpl.dat, help.dat and the running game's lock.
// Everything that reads or writes them asks here, so the folder can move in one place.
#include <string>

namespace ravel {

inline std::string playerDataFolder(const std::string& programDir) { return programDir + "/data"; }

} // namespace ravel
