#pragma once

#include "widgets/Builders.h"

// The pictures that the prompt box, the alerts and the holiday prize are made of.
inline constexpr std::string_view kNoticePanel = "img_popbg_notice.png";
inline constexpr ButtonLook kOkButton{"btn_confirm_l1.png", "btn_confirm_l2.png"};
inline constexpr ButtonLook kYesButton{"btn_confirm_s1.png", "btn_confirm_s2.png"};
inline constexpr ButtonLook kNoButton{"btn_cancel_s1.png", "btn_cancel_s2.png"};
