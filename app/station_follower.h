// A follower of the station's runs beyond the link's events: also told
// when an Open completed, so it can take up the opened run. The window owns
// the followers it is given and tells them in the order given.
#pragma once

#include "link/run_events.h"

namespace station {

class StationFollower : public core::RunEvents {
public:
    // Open completed: the recorder state holds the opened run, readings 1 to
    // ProfileLength.
    virtual void RunOpened() = 0;
};

}  // namespace station
