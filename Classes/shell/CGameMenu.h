#pragma once

#include <vector>

#include "widgets/Ui.h"

// A menu for a scrolling area. It swallows no touch, and a touch that moves presses nothing.
class CGameMenu : public Menu {
public:
    CGameMenu();

    static std::unique_ptr<CGameMenu> createWithArray(std::vector<std::unique_ptr<MenuItem>> items);
    template <class... Items>
    static std::unique_ptr<CGameMenu> create(std::unique_ptr<Items>... items) {
        std::vector<std::unique_ptr<MenuItem>> list;
        (list.push_back(std::move(items)), ...);
        return createWithArray(std::move(list));
    }

    // The part of the window in which the menu takes touches; until this is called, there is none.
    void setMenuSize(Rect area) { area_ = area; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;

private:
    Rect area_;
    bool moved_ = false;
};
