#pragma once

#include "combat/FightRules.h"
#include "widgets/Builders.h"

// The bar along which a marker sweeps until the player taps. Where it stops decides the hero's strike.
// It starts sweeping at once.
class TimingBar : public Sprite {
public:
    // The tutorial has the critical zone where its note points, whatever the monster.
    TimingBar(const Monster& monster, bool tutorial);

    // What a tap would be worth now.
    Strike aim() const;
    Strike stop();
    void restart();

private:
    void sweep();
    void RoleATTActionCallBack();

    float sweepTime;
    Node* normalZone_;
    Node* criticalZone_;
    Node* marker_;
};
