#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class Reader;
class Value;

/// Shared data that is loaded once by its path and lives as long as the runtime.
class Asset : public Object {
public:
    /// As references write it: "channels/Level#Complete". An asset written in place has that place as its path.
    const std::string& Path() const { return _path; }
    /// The last step of the path.
    std::string_view Name() const;

protected:
    /// Runs once the fields have been read without a mistake: the place to derive data and to refuse what is unusable.
    virtual void OnLoad(const Reader&) {}
    /// Only the asset check runs this: the place for slow checks and for rules that the game can run without.
    virtual void Check(const Reader&) {}

private:
    friend class AssetLibrary;

    std::string _path;
    /// Loaded without a mistake.
    bool _sound = false;
};

/// An asset that keeps its JSON as it is, to be read each time it is used.
class DocumentAsset : public Asset {
public:
    const Value& Data() const { return *_data; }
    /// How a message about its data begins.
    const std::string& Source() const { return _source; }

private:
    friend class AssetLibrary;

    std::shared_ptr<const Value> _data;
    std::string _source;
};

}  // namespace Engine
