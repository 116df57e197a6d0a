#pragma once
// An Explorer's own small file beside the player file (the daily calendar, the hinted solves): read
// once, then what the game holds is the truth and its saves go in order.
#include "rules/common/TextFile.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace ravel {

// The file of `name` at `path` from `cache`, read on first use with File::load(path, &why); an empty
// path (no Explorer, no player folder) gives an empty File. A file that does not read is set aside,
// so the next save does not write over what could not be read; `what` names it on standard error.
template <class File>
File& explorerFileOnce(std::map<std::string, File>& cache, const std::string& name, const std::string& path,
                       const char* what)
{
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    File file;
    if (!path.empty()) {
        std::string why;
        file = File::load(path, &why);
        if (!why.empty()) {
            std::fprintf(stderr, "Ravelnook: %s could not be read (%s); it is kept as %s.damaged\n", what, why.c_str(),
                         path.c_str());
            setAsideDamaged(path);
        }
    }
    return cache.emplace(name, std::move(file)).first->second;
}

} // namespace ravel
