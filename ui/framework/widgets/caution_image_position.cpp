/*
 * Places the icon from a one-shot coroutine after the first layout, so later text changes do not
 * move it: label x 100, text 80 wide and icon 20 wide give 50.
 */
#include "ui/framework/widgets/caution_image_position.hpp"

#include "engine/scene/transform.hpp"

Engine::IEnumerator CautionImagePosition::Place() {
    co_await Engine::WaitForEndOfFrame{};
    if (!_targetText || !_image) co_return;
    Engine::RectTransform* text = _targetText->gameObject()->rectTransform();
    Engine::RectTransform* icon = _image->rectTransform();
    if (text && icon) {
        icon->anchoredPosition.x =
            text->anchoredPosition.x - _targetText->preferredWidth() / 2.0f - icon->rect().width / 2.0f;
    }
    _image->SetActive(_isShowPng);
}
