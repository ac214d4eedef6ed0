/*
 * Resolves each listed path through the shared library, gathering problems instead of stopping at
 * the first, then runs the checks on what has loaded.
 */
#include "engine/assets/AssetCheck.h"

#include "engine/assets/AssetLibrary.h"

namespace Engine {

AssetCheckResult CheckAssets() {
    auto& library = Slot<AssetLibrary>();
    Problems problems;
    const Reader reader("assets", problems);
    const std::vector<std::string> paths = library.AllPaths(problems);
    // The class is not known here, so the test accepts whatever is loaded.
    for (const std::string& path : paths) library.Resolve(path, reader, typeid(Asset), [](Object&) { return true; });
    library.CheckLoaded(problems);
    return {paths.size(), DataError(std::move(problems)).problems};
}

}  // namespace Engine
