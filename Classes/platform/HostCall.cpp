/*
 * Looks the method up anew on each call; a failed lookup costs one log line and yields a default
 * value.
 */
#include "platform/HostCall.h"

#include "engine/core/Log.h"

engine::HostValue callHost(const engine::HostMethodName& name, const char* missingSuffix,
                           const std::vector<std::string>& arguments) {
    if (const engine::HostMethod method = engine::HostMethods::find(name)) return method(arguments);
    engine::log("%s%s", name.method.c_str(), missingSuffix);
    return {};
}
