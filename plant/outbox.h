// The store-and-forward queue of what leaves the station (a CFX message, a
// row for a plant's store): each item a file of its own in one folder,
// kept there until the far side has said yes. An item is written the way
// the record writes a run — under a temporary name beside its own, on the
// disk, then given its name, never over a file that has it — so under an
// item's name there is only ever a whole item, whenever the program ends.
// Items are named by a running number, "000000000042.msg": the order they
// were put in is the order of their names, also for a new Outbox over the
// same folder after a restart. A temporary file a crash left behind, or any
// other file, is no item and is never listed.
//
// The station puts items in on its own thread; a sender, on a thread of its
// own, takes the oldest, moves it and then says it was accepted. Both may
// use one Outbox at once.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "history/run_record.h"

namespace core::plant {

class Outbox {
public:
    // The folder is made (with its parents) when the first item comes. A
    // failure to keep an item is told on errors once, the line beginning
    // with the prefix, until an item is kept again.
    Outbox(std::string folder, std::ostream& errors, std::string prefix, RecordFiles& files = SystemRecordFiles());

    // The bytes kept as the newest item; false when they could not be
    // written (a full disk, a folder that refuses files): said on errors,
    // and held by Failure() until an item is kept again.
    bool Put(const std::string& bytes);

    // The items waiting, oldest first: the paths of their files.
    std::vector<std::string> Waiting() const;

    // An item's bytes (a path Waiting gave). Throws SystemError.
    std::string Read(const std::string& item) const;

    // The far side accepted the item: it is removed. Another Accepted of it
    // does nothing.
    void Accepted(const std::string& item);

    // Why the last item could not be kept, while no later one was.
    std::optional<std::string> Failure() const;

    const std::string& Folder() const { return folder_; }

private:
    // The numbers of the items in the folder, in order.
    std::vector<std::uint64_t> Numbers() const;
    std::string PathOf(std::uint64_t number) const;
    void Failed(const std::string& reason);

    std::string folder_;
    std::ostream& errors_;
    std::string prefix_;
    RecordFiles& files_;
    mutable std::mutex mutex_;
    std::optional<std::uint64_t> next_;  // known after the first look at the folder
    std::optional<std::string> failure_;
    bool failureTold_{false};
};

// The whole of a file's bytes. Throws SystemError with FileErrorText's text.
std::string ReadWholeFile(const std::string& path);

// An item's file name for its number, and the number of a name that is an
// item's (twelve digits and ".msg"), if it is one.
std::string OutboxItemName(std::uint64_t number);
std::optional<std::uint64_t> OutboxItemNumber(const std::string& name);

}  // namespace core::plant
