#pragma once

#include "widgets/Builders.h"

// The look of a button whose pictures are files of their own.
constexpr ButtonLook fileButton(std::string_view normal, std::string_view pressed = {}) {
    return {.normal = normal, .pressed = pressed, .source = Pictures::Files};
}
