#include "devtools/profiler/ugui_utility.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"

namespace zovak::RTO {
namespace {

Engine::GameObject* CreateUIObject(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name, true);
    const int layer = Engine::LayerMask::NameToLayer(UGUIUtility::kLayerName);
    if (layer >= 0) go->set_layer(layer);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

}  // namespace

Engine::RectTransform* UGUIUtility::CreateNewCanvas(const std::string& name) {
    Engine::GameObject* go = CreateUIObject(name, nullptr);
    go->AddComponent<Engine::UI::Canvas>()->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
    go->AddComponent<Engine::UI::CanvasScaler>();
    return go->rectTransform();
}

Engine::RectTransform* UGUIUtility::CreateNewPanel(Engine::Transform* parent, const std::string& panelName) {
    Engine::GameObject* go = CreateUIObject(panelName, parent);
    go->AddComponent<Engine::UI::Image>()->set_color(Engine::Color(0, 0, 0, 0.5f));
    return go->rectTransform();
}

Engine::UI::Text* UGUIUtility::CreateNewText(Engine::Transform* parent, const std::string& textName, const std::string& text,
                                             int fontSize) {
    Engine::GameObject* go = CreateUIObject(textName, parent);
    auto* label = go->AddComponent<Engine::UI::Text>();
    label->set_text(text);
    label->set_fontSize(fontSize);
    return label;
}

void UGUIUtility::FitToChilds(Engine::RectTransform* myUIObject, bool fitOnBothDimensions, bool useVerticalLayout) {
    Engine::GameObject* go = myUIObject->gameObject();
    auto* fitter = go->AddComponent<Engine::UI::ContentSizeFitter>();
    if (fitOnBothDimensions) {
        fitter->set_horizontalFit(Engine::UI::FitMode::PreferredSize);
        fitter->set_verticalFit(Engine::UI::FitMode::PreferredSize);
    } else if (useVerticalLayout) {
        fitter->set_verticalFit(Engine::UI::FitMode::PreferredSize);
    } else {
        fitter->set_horizontalFit(Engine::UI::FitMode::PreferredSize);
    }
    if (useVerticalLayout)
        go->AddComponent<Engine::UI::VerticalLayoutGroup>();
    else
        go->AddComponent<Engine::UI::HorizontalLayoutGroup>();
}

}  // namespace zovak::RTO
