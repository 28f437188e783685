#include "framework/app/app_framework.hpp"

namespace HVFramework::Framework {

AppFramework::IsDemoDelegate AppFramework::DemoDelegate;
AppFramework::EditorDelegate AppFramework::Editor;

}  // namespace HVFramework::Framework
