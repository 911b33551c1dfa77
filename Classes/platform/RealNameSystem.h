#pragma once

#include <cstdint>
#include <ctime>

#include "engine/scene/Layer.h"

// The limits on play time. The static half asks the host who is playing, counts the seconds and
// applies the rules; an instance is the box that a rule puts over the running scene.
// The host's answers may arrive later, or from within the call that asks for them.
class RealNameSystem : public engine::ColorLayer {
public:
    // Any other value from the host is kept as it comes, and carries no rule.
    enum Status : int { NotAsked = 111111, Asked = 222222, NotVerified = -1, Minor = 0, Adult = 1 };
    enum class Button { Nothing, AskAgain, Quit };

    // Called by every title screen; only the first of a process asks the host.
    static void RealName();
    // One second of play.
    static void RealNameSchedule();
    // Returns to the state at load, as the end of the process would. The stored counts stay.
    static void reset();

    // The host's callbacks, to be called on the main thread. An answer counts only with code 0.
    static void certificationInfoCall(int code, int status);
    // The host's dialog has closed: true to apply the rules at once, false if the player is an adult.
    static void realNameBoxCall(bool result);

    RealNameSystem();
    ~RealNameSystem() override;

    void init() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;

private:
    static void getCertificationInfo();
    static void showRealNameBox();
    static std::tm getDate();
    static void initTimeControl();
    static void runSchedule();
    static void closetSchedule();
    static void saveCounts();
    static void underageAndUnderage();

    // Does nothing while a box is up. The texts must outlive the box.
    static void showBox(const char* text, const char* buttonText, Button type);
    void createTips(const char* title, const char* text, const char* buttonText, Button type);
    void createTipsBox();
    static void buttonCall1();
    static void buttonCall2();

    static inline int realNameStatus = NotAsked;
    static inline bool isInitTimeControl = false;
    static inline int timeLength1 = 0;  // seconds played on the counted day
    static inline int timeLength2 = 0;  // seconds played ever
    static inline std::int64_t tipsBoxTime = 0;
    static inline Button buttonType = Button::Nothing;
    static inline RealNameSystem* m_realNameSystem = nullptr;  // the box that is up

    const char* title_ = "";
    const char* text_ = "";
    const char* buttonText_ = "";
};
