#include "shops/CGameShopLayer.h"
