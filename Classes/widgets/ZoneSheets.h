#pragma once

#include "engine/graphics/Caches.h"
#include "state/CGameConfig.h"

// Only one zone's monsters and tiles are kept loaded; Mapcnt tells which.

inline void loadZoneSheets(const Zone& zone) {
    config().setMapcnt(zone.number);
    engine::frameCache().addSheet(zone.monsterSheet);
    engine::frameCache().addSheet(zone.tileSheet);
}

inline void dropZoneSheets(const Zone& zone) {
    engine::textureCache().remove(zone.monsterPicture);
    engine::textureCache().remove(zone.tilePicture);
    engine::frameCache().removeSheet(zone.monsterSheet);
    engine::frameCache().removeSheet(zone.tileSheet);
}

// The battle pictures of the zone that is left go too, or they would pile up floor by floor.
inline void dropZoneSheets() {
    for (const Zone& zone : zones()) dropZoneSheets(zone);
    engine::textureCache().removeUnused();
}
