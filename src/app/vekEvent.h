// The state records of the application's timed work (screen fades, dialog transitions, delays);
// each frees what it holds in release.
#pragma once

namespace vek {

class vekApplication;

// An operation of the application run when a transition ends; virtual ones dispatch as such.
using vekCompletion = void (vekApplication::*)();

class vekEvent {
public:
    virtual ~vekEvent() = default;
    virtual void release() = 0;
};

}  // namespace vek
