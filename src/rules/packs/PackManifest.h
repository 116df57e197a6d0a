#pragma once
// The pack manifest: one resource a line, paths relative to the manifest's folder; string lines
// go to English until a "language TAG" line names another.
#include "rules/packs/PeWriter.h"

#include <string>

namespace ravel {

// Adds every line of the manifest to the builder. On the first bad line returns false and
// sets `error` to "MANIFEST:LINE: message".
bool readManifest(const std::string& manifestPath, pe::ResourceModuleBuilder& builder, std::string& error);

} // namespace ravel
