#include "combat/CGameBattleLayer.h"
