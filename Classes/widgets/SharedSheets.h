#pragma once

#include "engine/graphics/Caches.h"

// Loads the six sheets that every screen may take frames from. They are never dropped.
inline void addSharedSheets() {
    for (const char* sheet : {"tongyongkuang.plist", "tongyongkuang_2.plist", "RoleAction.plist",
                              "battle.plist", "wupin.plist", "Home.plist"}) {
        engine::frameCache().addSheet(sheet);
    }
}

// Those, and the sheet of the bag and the equipment panels.
inline void addPanelSheets() {
    addSharedSheets();
    engine::frameCache().addSheet("bag_y.plist");
}
