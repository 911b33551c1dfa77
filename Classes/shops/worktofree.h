#pragma once

#include "widgets/ModalLayer.h"

// The host's ways to free coins, in a dimmed popup over the coin screen.
// It gives no coins itself.
class worktofree : public ModalLayer {
public:
    enum Offer : int { OfferWall = 0, Video = 1 };

    worktofree();

    void init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;

    void back() { close(); }
    static void buy(Offer offer);

private:
    void addOffer(Node& panel, Offer offer, std::string_view picture, float heightShare, bool available);
};
