#pragma once

#include <string>

#include "engine/data/Archive.hpp"

namespace velorun {

struct NotificationData {
    std::string Id;
    std::string Title;
    std::string Body;
    // These three count only in the remote configuration.
    int ScheduleMinutes = 0;
    bool Repeat = false;
    /// Cancels the pending notification of this id, and schedules nothing.
    bool Cancel = false;

    void Describe(Archive& archive) {
        archive("Id", Id);
        archive("Title", Title);
        archive("Body", Body);
        archive("ScheduleMinutes", ScheduleMinutes);
        archive("Repeat", Repeat);
        archive("Cancel", Cancel);
    }
};

}  // namespace velorun
