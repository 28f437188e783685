#pragma once
// What a buy panel needs of the one-time offer popup it sits in: the popup's close action, which the
// panel calls at the end of every purchase flow started from it (the popup hides once the player has
// bought or failed). The popup implements it and points its panel at itself.
#include <functional>

namespace Kestrova::UI::Menus::Buy {

class IOfferPopupHost {
public:
    virtual ~IOfferPopupHost() = default;
    // The action to run when a purchase through the popup's panel ends; empty when none is set.
    virtual std::function<void()> OfferCloseAction() const = 0;
};

}  // namespace Kestrova::UI::Menus::Buy
