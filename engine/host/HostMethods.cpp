/*
 * Keeps one look-up for the whole process, created on first use; finding returns an empty method
 * while no look-up is set.
 */
#include "engine/host/HostMethods.h"

#include <utility>

namespace engine {
namespace {

HostMethods::Lookup& installedLookup() {
    static HostMethods::Lookup lookup;
    return lookup;
}

}  // namespace

void HostMethods::install(Lookup lookup) {
    installedLookup() = std::move(lookup);
}

HostMethod HostMethods::find(const HostMethodName& name) {
    const Lookup& lookup = installedLookup();
    return lookup ? lookup(name) : HostMethod{};
}

}  // namespace engine
