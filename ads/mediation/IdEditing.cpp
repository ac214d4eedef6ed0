/*
 * Applies an editor's switch changes to one format's ids: turning an optimisation on writes the
 * single ids into the list, and turning it off copies them back from the list's ends. The members
 * are references, so each call edits the caller's values in place.
 */
#include "ads/mediation/IdEditing.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

void RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

void FullScreenIdEditing::FollowOptimization() const {
    if (!optimized) {
        if (!ids.empty()) singleId = ids.back();
    } else if (ids.empty() || ids.back() != singleId) {
        // Moves the single id to the end: [a, b, c] with a becomes [b, c, a].
        RemoveFirst(ids, singleId);
        ids.push_back(singleId);
    }
}

void FullScreenIdEditing::AddEmptyId() const {
    ids.emplace(ids.begin());
}

void BannerIdEditing::FollowFastBanner() const {
    if (Engine::IsBlank(fastId)) return;
    if (!fast) return RemoveFirst(ids, fastId);
    if (std::ranges::count(ids, fastId) == 0) ids.insert(ids.begin(), fastId);
}

void BannerIdEditing::FollowOptimization() const {
    if (optimized) {
        std::size_t position = 0;
        // Overwrites from the front and grows the list only when it is too short, so an empty one
        // becomes [fast, single].
        const auto write = [&](const std::string& id) {
            if (position == ids.size()) ids.emplace_back();
            ids[position++] = id;
        };
        if (HasFastBanner()) write(fastId);
        if (!Engine::IsBlank(singleId)) write(singleId);
    } else if (!ids.empty()) {
        if (fast) fastId = ids.front();
        singleId = ids.back();
    }
}

void BannerIdEditing::AddEmptyId() const {
    // Goes in after the fast id, which has to stay first.
    ids.emplace(HasFastBanner() && !ids.empty() ? ids.begin() + 1 : ids.begin());
}

bool BannerIdEditing::HasFastBanner() const {
    return fast && !Engine::IsBlank(fastId);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
