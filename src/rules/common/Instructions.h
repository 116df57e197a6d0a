#pragma once
// Which file of the full instructions a player reads: each translation lies beside the English
// readme.txt as readme.<tag>.txt ("readme.de.txt", "readme.pt_BR.txt").
#include <string>

namespace ravel {

// For a language tag as the game or the desktop gives it ("de", "pt_BR", "de_AT.UTF-8"):
// readme.<language_REGION>.txt, then readme.<language>.txt, then the English readmePath itself.
std::string instructionsFor(const std::string& readmePath, const std::string& tag);

} // namespace ravel
