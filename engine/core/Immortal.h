#pragma once

namespace engine {

// The process's one T, made on first use and never destroyed, so that it can still be reached from
// the destructors of other static objects.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
