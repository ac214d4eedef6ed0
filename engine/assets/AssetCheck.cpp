#include "engine/assets/AssetCheck.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"

namespace Engine {

AssetCheckResult CheckAssets() {
    auto& library = Slot<AssetLibrary>();
    Problems problems;
    const Reader reader("assets", problems);
    const std::vector<std::string> paths = library.AllPaths(problems);
    for (const std::string& path : paths) library.Resolve(path, reader, typeid(Asset), [](Object&) { return true; });
    library.CheckLoaded(problems);
    for (const auto& check : Slot<Registry>().checks) {
        try {
            check(problems);
        } catch (const std::exception& failure) {
            problems.emplace_back(failure.what());
        }
    }
    return {paths.size(), DataError(std::move(problems)).problems};
}

}  // namespace Engine
