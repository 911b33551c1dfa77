#pragma once

#include <string>
#include <vector>

#include "widgets/ModalLayer.h"

// The quest log: a row for each of the first four running quests. Opening it also marks as done every
// accepted quest whose goal is met.
class CGameTaskNotes : public ModalLayer {
public:
    void init() override;

    // The floor whose records say what the quest needs.
    static int TaskLouCeng(int number);

private:
    struct Row {
        std::string name;
        std::string message;
    };

    // Checks the goals, and answers a row for every running quest.
    static std::vector<Row> FindXMLTaskContent();
    void MenuCloseCallBack();
};
