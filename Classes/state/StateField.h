#pragma once

#include <type_traits>
#include <utility>

// Screens poll the state every frame, so whatever would allocate is handed out by reference.
template <class T>
using FieldValue = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

// STATE_FIELD(int, MapNumber, 0) declares getMapNumber(), setMapNumber(value) and the member
// MapNumber_ with its start value. Setters neither check nor notify.
#define STATE_FIELD(Type, Stem, ...)     \
public:                                  \
    FieldValue<Type> get##Stem() const { \
        return Stem##_;                  \
    }                                    \
    void set##Stem(Type value) {         \
        Stem##_ = std::move(value);      \
    }                                    \
                                         \
protected:                               \
    Type Stem##_ {                       \
        __VA_ARGS__                      \
    }
