#pragma once
// Kestrova::UI::Menus::Buy::ISyncValue: what the buy confirmation asks of the menus' mirror components
// (a label or an active state copied once from a source object). The menus' UISyncValue implements it;
// the store sits below the menus and reaches it only through this face.
namespace Kestrova::UI::Menus::Buy {

class ISyncValue {
public:
    virtual ~ISyncValue() = default;
    virtual void Excute() = 0;
};

}  // namespace Kestrova::UI::Menus::Buy
