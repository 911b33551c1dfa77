#pragma once

#include "shell/TitleAlert.h"

// The prize of the Children's-Day popup, whose child it is. Its button closes both of them.
class grandsonLayer : public TitleAlert {
public:
    grandsonLayer();

    // Draws the prize, credits and saves it, and then shows it.
    void whichTeseuter();

private:
    void done();
};
