#pragma once
// Registers the start-up components under the names scene descriptions use: "Splash",
// "AppInitializer", "MainPage", "UIMainPopup". Safe to call more than once.
void RegisterStartupTypes();
