#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/remote/RemoteField.h"

namespace Fuzzing {

/// An input that the game took in without a word of complaint and then mishandled.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One kind of input from outside, and the way that the game takes it in. `take` catches what the game itself reports
/// as a mistake in the input; anything else that escapes, a crash, a hang or a sanitizer's report, is a fault.
/// The targets need a launched `Testing::World` with every floor registered, the shipped assets and an empty data
/// folder.
struct Target {
    std::string_view name;
    void (*take)(std::string_view input);
};

std::span<const Target> Targets();
/// Null when there is none of that name.
const Target* Find(std::string_view name);

/// Every field of the shipped settings that a remote key sets, in this runtime.
std::vector<QuorvaneGames::DriftelModule::RemoteField> ShippedRemoteFields();

}  // namespace Fuzzing
