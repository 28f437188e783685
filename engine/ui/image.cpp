/*
 * Clamps on read too, because authored values reach the field without the setter.
 */
#include "engine/ui/image.hpp"

#include "engine/math/mathf.hpp"

namespace Engine::UI {

float Image::fillAmount() const { return Mathf::Clamp01(fillAmount_); }
void Image::set_fillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace Engine::UI
