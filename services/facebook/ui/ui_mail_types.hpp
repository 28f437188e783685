#pragma once
// Kestrova::UI::Menus::UIMailType: the kinds of mail the mail screen's rows carry, and UIMailPin, an
// authored marker of one kind (no behaviour).
#include <cstdint>

#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

enum class UIMailType : int32_t { None = 0, Gifts = 1, Requests = 2, Notifications = 3, Others = 4 };

class UIMailPin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("MailType", &UIMailPin::MailType); }
    UIMailType MailType = UIMailType::None;
};

}  // namespace Kestrova::UI::Menus
