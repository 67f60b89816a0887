/*
 * Keeps outgoing items as numbered files, with the folder itself as the queue. Put writes a
 * temporary file and moves it to the next free number; a sender calls Waiting, then Read, then
 * Accepted, which removes the file. In memory there is only the next number to try and the state
 * of the last failure, both guarded by mutex_.
 */
#include "plant/outbox.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "history/file_system.h"
#include "history/history_file.h"
#include "state/errors.h"

namespace core::plant {

namespace {

// Fixed width makes the order of names the order of numbers. With another width, items already in
// a folder would no longer be recognised.
constexpr std::size_t kDigits = 12;
constexpr std::string_view kExtension = ".msg";

}  // namespace

std::string OutboxItemName(std::uint64_t number) {
    std::string digits = std::to_string(number);
    // 42 gets ten zeros in front: "000000000042".
    if (digits.size() < kDigits) {
        digits.insert(0, kDigits - digits.size(), '0');
    }
    return digits + std::string(kExtension);
}

std::optional<std::uint64_t> OutboxItemNumber(const std::string& name) {
    // The size is compared first, as compare throws when its start lies past the end of the name.
    if (name.size() != kDigits + kExtension.size() || name.compare(kDigits, kExtension.size(), kExtension) != 0) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return std::nullopt;
        }
        // Twelve digits stay below 10^12, so 64 bits cannot overflow.
        number = number * 10 + static_cast<std::uint64_t>(name[i] - '0');
    }
    return number;
}

// The stream and the file functions are held by reference and must outlive the Outbox.
Outbox::Outbox(std::string folder, std::ostream& errors, std::string prefix, RecordFiles& files)
    : folder_(std::move(folder)), errors_(errors), prefix_(std::move(prefix)), files_(files) {}

// Takes no lock: Put and Waiting call it with mutex_ held, and locking a std::mutex twice on one
// thread is undefined.
std::vector<std::uint64_t> Outbox::Numbers() const {
    std::vector<std::uint64_t> numbers;
    std::error_code ec;
    std::filesystem::directory_iterator entries(NativePath(folder_), ec);
    if (ec) {
        return numbers;  // no folder yet: no item
    }
    for (const auto& entry : entries) {
        if (const auto number = OutboxItemNumber(Utf8Name(entry.path().filename()))) {
            numbers.push_back(*number);
        }
    }
    // A directory is listed in no set order; Waiting needs the oldest first and Put takes the last
    // as the highest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string Outbox::PathOf(std::uint64_t number) const {
    return Utf8Name(NativePath(folder_) / NativePath(OutboxItemName(number)));
}

bool Outbox::Put(const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    try {
        files_.MakeFolder(folder_);
        // The folder is searched once only. With items 3 and 7 waiting the next is 8, and later
        // calls count on from there even when items have been removed.
        if (!next_) {
            const std::vector<std::uint64_t> numbers = Numbers();
            next_ = numbers.empty() ? 1 : numbers.back() + 1;
        }
        // Written once beside the item's name, then given the first free
        // number from there on (another program's item never replaced).
        const std::string temporary = files_.WriteBeside(PathOf(*next_), bytes);
        try {
            constexpr int kTries = 1000;
            // A false from MoveToNewName moves on to the next number. next_ itself is advanced, so
            // a later Put does not try the taken ones again.
            for (int i = 0; i < kTries; ++i, ++*next_) {
                if (files_.MoveToNewName(temporary, PathOf(*next_))) {
                    // The return skips the loop's own step, so the used number is passed here.
                    ++*next_;
                    failure_.reset();
                    failureTold_ = false;
                    return true;
                }
            }
        } catch (...) {
            // Without this, a move that throws would leave the temporary file behind. The rethrown
            // error reaches the outer catch, if it is a SystemError.
            files_.Remove(temporary);
            throw;
        }
        files_.Remove(temporary);
        throw SystemError(FileErrorText(EEXIST, PathOf(*next_)));
    } catch (const SystemError& error) {
        Failed(error.what());
        return false;
    }
}

// Called with mutex_ held. The reason is replaced on each failure but the line is written once:
// after "full" and then "refused", the stream has told "full" and Failure() gives "refused".
void Outbox::Failed(const std::string& reason) {
    failure_ = reason;
    if (!failureTold_) {
        errors_ << prefix_ << "not kept in the outbox " << Visible(folder_) << ": " << reason << '\n' << std::flush;
        failureTold_ = true;
    }
}

std::vector<std::string> Outbox::Waiting() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> items;
    for (const std::uint64_t number : Numbers()) {
        items.push_back(PathOf(number));
    }
    return items;
}

std::string Outbox::Read(const std::string& item) const { return ReadWholeFile(item); }

std::string ReadWholeFile(const std::string& item) {
    // Cleared so that an error left by an earlier call is not reported for this file.
    errno = 0;
    std::FILE* file = OpenForReading(item);
    if (file == nullptr) {
        throw SystemError(FileErrorText(errno, item));
    }
    std::string bytes;
    char block[4096];
    std::size_t read = 0;
    // fread gives 0 both at the end and on an error; ferror tells them apart afterwards.
    while ((read = std::fread(block, 1, sizeof block, file)) > 0) {
        bytes.append(block, read);
    }
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int error = errno;
    std::fclose(file);
    if (failed) {
        throw SystemError(FileErrorText(error, item));
    }
    return bytes;
}

void Outbox::Accepted(const std::string& item) {
    const std::lock_guard lock(mutex_);
    files_.Remove(item);
}

std::optional<std::string> Outbox::Failure() const {
    // The copy is made under the lock, as Put may be changing the text on another thread.
    const std::lock_guard lock(mutex_);
    return failure_;
}

}  // namespace core::plant
