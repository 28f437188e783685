#pragma once
// What the menu windows read of the application hub, which lies above the framework: whether the
// application is quitting (windows raise no events then), the fading quit, and the back-button sound of
// the menu music. The hub installs itself when it comes into being; without one nothing quits, no
// sound plays and the application counts as running. Per-run state: cleared at every engine reset.
namespace HVFramework::Menu {

class IMenuHub {
public:
    virtual ~IMenuHub() = default;
    // The application has started to quit.
    virtual bool Quitting() const = 0;
    // Quits the application; with `fadeOut` through the hub's fading quit, else at once.
    virtual void Quit(bool fadeOut) = 0;
    virtual void PlayBackButtonClip() = 0;
};

namespace MenuHub {
// The hub calls this when it comes into being and with nullptr when it goes.
void Install(IMenuHub* hub);
IMenuHub* Get();
bool Quitting();
void Quit(bool fadeOut);
void PlayBackButtonClip();
}  // namespace MenuHub

}  // namespace HVFramework::Menu
