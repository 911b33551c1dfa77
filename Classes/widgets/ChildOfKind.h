#pragma once

#include "engine/scene/Node.h"

// The first child of that class; null if there is none.
template <class T>
const T* childOfKind(const engine::Node& parent) {
    for (const auto& child : parent.children()) {
        if (const auto* found = dynamic_cast<const T*>(child.get())) return found;
    }
    return nullptr;
}
