#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace QuorvaneGames::LumoraModule::Services::Applovin {

// While the settings are edited, these keep one format's single ids and its list of ids in step. The running game never
// calls them.

/// The single id is the list's last.
struct FullScreenIdEditing {
    void FollowOptimization() const;
    void AddEmptyId() const;

    bool optimized;
    std::string& singleId;
    std::vector<std::string>& ids;
};

/// The fast banner's id is the list's first.
struct BannerIdEditing {
    void FollowFastBanner() const;
    void FollowOptimization() const;
    void AddEmptyId() const;

    bool optimized;
    std::string& singleId;
    std::vector<std::string>& ids;
    bool fast;
    std::string& fastId;

private:
    bool HasFastBanner() const;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
