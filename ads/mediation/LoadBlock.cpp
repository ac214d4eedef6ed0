/*
 * Remembers a load asked for while loading is blocked and carries it out once on unblocking.
 */
#include "ads/mediation/LoadBlock.h"

#include <utility>

#include "ads/mediation/ServiceAccess.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

void Write(const std::string& line) {
    if (!line.empty()) Log().Debug(line);
}

}  // namespace

void LoadBlock::BlockLoad() {
    _blockLoad = true;
    Write(_lines.blocked);
}

void LoadBlock::UnblockLoad() {
    // Cleared before Load, which begins with DeferLoad and would otherwise only be put off again;
    // three deferred loads still give one.
    _blockLoad = false;
    Write(_lines.unblocked);
    if (!std::exchange(_loadRequested, false)) return;
    Write(_lines.resumed);
    Load();
}

bool LoadBlock::DeferLoad() {
    if (!_blockLoad) return false;
    Write(_lines.deferred);
    _loadRequested = true;
    return true;
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
