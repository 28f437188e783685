#pragma once
// The two times of the current player profile that time windows are measured from, behind a narrow
// interface so this folder needs nothing of the hub or the profile. The hub installs a source when it
// holds a profile (and again whenever it replaces it); without one, every window reads zero passed time.
//
// The source is held weakly: when its owner lets it go, the current source reads as absent by itself,
// as an engine handle does after its object is destroyed. Main thread only.
#include <memory>

#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"

class IProfileTimes {
public:
    virtual ~IProfileTimes() = default;
    // Accumulated play time of the profile.
    virtual System::TimeSpan TotalPlayingTime() const = 0;
    // When the profile was first created (UTC).
    virtual System::DateTime CreationDateTime() const = 0;
};

class ProfileTimes {
public:
    ProfileTimes() = delete;

    // Installs the source the windows read from now on; an empty pointer removes it. Engine::Reset()
    // removes it too, so one run's profile never reaches the next.
    static void SetCurrent(std::weak_ptr<const IProfileTimes> source);
    // The source in use, or nothing when none is installed or its owner has let it go.
    static std::shared_ptr<const IProfileTimes> Current();
};
