#pragma once
// IOffer: an automatic offer that takes part in the offer holder's sessions. The holder connects it at
// its start, tells it when the app goes to the background and comes back, and disconnects it when the
// holder goes; each offer decides itself whether a comeback starts a new offer session.

class IOffer {
public:
    virtual ~IOffer() = default;
    // The offer's own gate is open (the holder never asks; callers use each offer's own operations).
    virtual bool CanShowOffer() const = 0;
    // Connects the offer to the events it counts; DeInit disconnects them.
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    // The app started or came back to the foreground; OnEndSession: it went to the background.
    virtual void OnStartSession() = 0;
    virtual void OnEndSession() = 0;
};

// An empty offer kind: nothing reads it beyond its creation.
class PowerupOffer {};
