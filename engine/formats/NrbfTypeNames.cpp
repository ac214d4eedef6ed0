/*
 * Builds, splits and translates the bracketed names of generic types, going by the depth of the
 * brackets and keeping no state between calls. A name has a short form, which GenericName puts
 * together and GenericArguments takes apart, and a long form, in which each argument carries its
 * library. WithLibraries and WithoutLibraries turn one form into the other.
 */
#include "engine/formats/NrbfTypeNames.h"

#include <algorithm>

// Brackets alternate: one opens a list of arguments (or marks an array), and one within that opens an argument.
namespace Engine::Nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace

bool IsSystemType(std::string_view name) {
    return name.starts_with("System.");
}

std::string WithLibraries(std::string_view name) {
    std::string result;
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '[') open.push_back(at + 1);
        if (name[at] == ']' && !open.empty()) {
            // In "Outer`1[[Foo[]]]" the array's bracket closes at depth 3 and gets nothing, the
            // next closes at depth 2 and gets the library of Foo, and the last closes at depth 1.
            const bool endsArgument = open.size() % 2 == 0;
            if (endsArgument)
                result.append(", ").append(IsSystemType(name.substr(open.back())) ? kSystemLibrary : kGameLibrary);
            open.pop_back();
        }
        result += name[at];
    }
    return result;
}

std::string WithoutLibraries(std::string_view name) {
    std::string result;
    int depth = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // At an even depth a comma starts a library, which is skipped up to the argument's closing
        // bracket, or to the end of the name at depth 0. At depth 1 it parts two arguments and
        // stays. `at` lands on the bracket itself, so the lines below still count and copy it.
        if (name[at] == ',' && depth % 2 == 0) at = name.find(']', at);
        if (at == std::string_view::npos) break;
        if (name[at] == '[') ++depth;
        if (name[at] == ']') --depth;
        result += name[at];
    }
    return result;
}

std::string GenericName(std::string_view outer, std::initializer_list<std::string_view> arguments) {
    std::string name = std::string(outer) + '[';
    // Every argument leaves a comma, the last of which becomes the closing bracket: A and B give
    // "[[A],[B]]". Without an argument the opening bracket would be overwritten.
    for (const std::string_view argument : arguments) name.append("[").append(argument).append("],");
    name.back() = ']';
    return name;
}

std::vector<std::string_view> GenericArguments(std::string_view name, std::string_view outer) {
    std::vector<std::string_view> arguments;
    if (!name.starts_with(outer) || !name.substr(outer.size()).starts_with("[[")) return arguments;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = outer.size(); at < name.size(); ++at) {
        // Only depth 2 bounds an argument, so one that is itself generic comes back whole. The
        // views point into `name`, whose characters must outlive them.
        if (name[at] == '[' && ++depth == 2) start = at + 1;
        if (name[at] == ']' && --depth == 1) arguments.push_back(name.substr(start, at - start));
    }
    return arguments;
}

}  // namespace Engine::Nrbf
