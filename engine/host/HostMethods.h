#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// What a host's method answered. Holds nothing when it has no result, and when it failed.
using HostValue = std::variant<std::monostate, int, bool, std::string>;

// A static method of the host, ready to call. Its arguments are UTF-8 texts.
using HostMethod = std::function<HostValue(const std::vector<std::string>& arguments)>;

// A static method as Java names it: "com/example/Host", "version", "()Ljava/lang/String;".
struct HostMethodName {
    std::string className;
    std::string method;
    std::string signature;
};

// The one way from the game to the program that hosts it. Each host installs its own look-up;
// until one does, every method is missing.
class HostMethods {
public:
    using Lookup = std::function<HostMethod(const HostMethodName&)>;

    // An empty look-up makes every method missing again.
    static void install(Lookup lookup);

    // Empty when the host has no such method. Call the result at once and do not keep it.
    static HostMethod find(const HostMethodName& name);
};

}  // namespace engine
