#pragma once

#include <string>
#include <vector>

#include "engine/host/HostMethods.h"

// What the log says after the name of a method that the host lacks.
inline constexpr const char* kDoesNotExist = " 此函数不存在";
inline constexpr const char* kNotFound = " not found";

// Calls a static method of the host, or logs that it is missing and answers nothing.
engine::HostValue callHost(const engine::HostMethodName& name, const char* missingSuffix,
                           const std::vector<std::string>& arguments = {});
