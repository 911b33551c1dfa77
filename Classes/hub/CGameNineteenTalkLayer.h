#pragma once

#include "widgets/ModalLayer.h"

// The quarrel of the twins on floor 90, one line to a tap. Part-way it asks the floor to bring out the
// second of them.
class CGameNineteenTalkLayer : public ModalLayer {
public:
    CGameNineteenTalkLayer() : ModalLayer(leavingKeysAlone()) {}

    void init() override;
    void ccTouchEnded(const Touch& touch) override;

    // Whose name is lettered on the right of the box, and who stands on the right of the floor.
    static bool speaksFromTheRight(int line);

private:
    // A line that the document lacks leaves the previous one.
    void FindXMLContent(int line);
    void showLine();

    std::string speaker_;
    std::string text_;
    int line_ = 0;
};
