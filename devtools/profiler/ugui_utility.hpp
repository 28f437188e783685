#pragma once
// The few construction operations the performance overlay builds its interface with at run time. Every
// object made here is put on the interface layer "UI" and placed under its parent with local placement.
#include <string>

#include "engine/scene/transform.hpp"
#include "engine/ui/text.hpp"

namespace zovak::RTO {

class UGUIUtility {
public:
    static constexpr const char* kLayerName = "UI";
    // The engine's built-in font the overlay's texts name.
    static constexpr const char* kFontName = "Arial.ttf";

    // A new root object `name` with a screen-space overlay canvas and a canvas scaler.
    static Engine::RectTransform* CreateNewCanvas(const std::string& name);
    // A new object `panelName` under `parent` with an image coloured black at alpha 0.5.
    static Engine::RectTransform* CreateNewPanel(Engine::Transform* parent, const std::string& panelName);
    // A new object `textName` under `parent` with a text element of `text` at `fontSize`.
    static Engine::UI::Text* CreateNewText(Engine::Transform* parent, const std::string& textName, const std::string& text,
                                           int fontSize);
    // A content-size fitter on the preferred size (both directions, else vertical when `useVerticalLayout`,
    // else horizontal), then a vertical layout group when `useVerticalLayout`, else a horizontal one.
    static void FitToChilds(Engine::RectTransform* myUIObject, bool fitOnBothDimensions, bool useVerticalLayout);
};

}  // namespace zovak::RTO
