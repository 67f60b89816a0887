/*
 * Turns file and folder arguments into a list of run files, with failures and skipped files kept
 * beside it, each with a reason. ListFiles passes the arguments one by one to a Lister, which
 * appends to a single shared FileListing as it walks. Only when that is complete does
 * KeepEachFileOnce drop repeated files, since two arguments can lead to the same one.
 * ExpandRunFiles reduces the result to paths, one folder deep; LookAt and OutputReplacesARun
 * answer questions about single paths.
 */
#include "runsets/run_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstdint>
#include <tuple>
#include <system_error>

#include "analysis/load_profile.h"
#include "history/file_system.h"
#include "history/history_file.h"

namespace core::analysis {

namespace {

namespace fs = std::filesystem;

// Whether a folder's name already ends in a separator of this system.
bool EndsWithSeparator(const std::string& folder) {
#if defined(_WIN32)
    // back() needs a non-empty name, which Joined checks first. The colon counts because "C:"
    // means the current folder of that drive, and "C:/" would mean its root.
    return folder.back() == '/' || folder.back() == '\\' || folder.back() == ':';
#else
    return folder.back() == '/';
#endif
}

std::string Joined(const std::string& folder, const std::string& name) {
    // "runs" and "a.txt" give "runs/a.txt", and so do "runs/" and "a.txt". An empty folder gives
    // the bare name, since a slash in front would point at the root.
    return folder.empty() || EndsWithSeparator(folder) ? folder + name : folder + "/" + name;
}

ListedFile Listed(std::string path, const FileFacts& facts) {
    return {std::move(path), facts.Size, facts.Modified, facts.Changed, facts.Device, facts.Number};
}

// Walks the arguments into a listing, each file once.
class Lister {
public:
    // The test and the listing are held by reference, so both must outlive the Lister.
    Lister(Depth depth, const ReadsAsRun& readsAsRun, FileListing& listing)
        : depth_(depth), readsAsRun_(readsAsRun), listing_(listing) {}

    void Argument(const std::string& argument) {
        FileFacts facts;
        int error = 0;
        if (!FactsOf(argument, facts, error)) {
            listing_.Failed.emplace_back(argument, FileErrorText(error, argument));
        } else if (facts.Of == FileFacts::Kind::Folder) {
            Walk(argument, true);
        } else if (facts.Of == FileFacts::Kind::Regular) {
            // A file named outright is added without the leftover or run test; those apply only to
            // what a folder holds.
            Add(Listed(argument, facts));
        } else {
            // A FIFO, a device: refused as Open refuses them, never opened.
            listing_.Failed.emplace_back(argument, FileErrorText(EACCES, argument));
        }
    }

private:
    // `given` is true for a folder from the arguments and false for one found on the way down,
    // which may vanish without being reported.
    void Walk(const std::string& folder, bool given) {
        std::error_code error;
        fs::directory_iterator entry(NativePath(folder), error);
        if (!error) {
            listing_.Folders.push_back(folder);
        }
        // Names are gathered before they are handled because a directory is read in no fixed
        // order; sorting them makes the listing repeatable.
        std::vector<std::string> files;
        std::vector<std::string> folders;
        // A failed increment sets `error` and ends the loop; the names read up to then are still
        // handled below.
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            std::string name = Utf8Name(entry->path().filename());
            // Names starting with a dot are passed over without an entry in Skipped.
            if (name.empty() || name.front() == '.') {
                continue;
            }
            std::error_code typeError;
            // is_directory follows links, hence the extra symlink test: a link back to a parent
            // folder would otherwise make the walk go round. Linked files are still taken, as
            // is_regular_file follows links too.
            if (depth_ == Depth::SubFolders && entry->is_directory(typeError) && !entry->is_symlink(typeError)) {
                folders.push_back(std::move(name));
            } else if (entry->is_regular_file(typeError)) {
                files.push_back(std::move(name));
            }
        }
        // A sub-folder removed while it was walked is simply gone.
        if (error && (given || ErrnoOf(error) != ENOENT)) {
            listing_.Failed.emplace_back(folder, FileErrorText(ErrnoOf(error), folder));
        }
        // The order is by bytes, not by number: "run10.txt" comes before "run2.txt".
        std::sort(files.begin(), files.end());
        for (const std::string& name : files) {
            std::string path = Joined(folder, name);
            // Judged by the name alone, before the file's facts are asked for or its content
            // tested.
            if (IsReplacementLeftover(name)) {
                listing_.Skipped.emplace_back(std::move(path), "a leftover temporary file");
                continue;
            }
            FileFacts facts;
            int factsError = 0;
            if (!FactsOf(path, facts, factsError)) {
                if (factsError != ENOENT) {  // not removed since the folder was listed
                    listing_.Failed.emplace_back(path, FileErrorText(factsError, path));
                }
            } else if (facts.Of != FileFacts::Kind::Regular) {
                continue;  // replaced by a folder since
            } else if (readsAsRun_ && !readsAsRun_(path)) {
                listing_.Skipped.emplace_back(std::move(path), "not a history file");
            } else {
                Add(Listed(std::move(path), facts));
            }
        }
        std::sort(folders.begin(), folders.end());
        for (const std::string& name : folders) {
            // Sub-folders come after all files of their parent, so the listing runs from the top
            // down.
            Walk(Joined(folder, name), false);
        }
    }

    void Add(ListedFile file) { listing_.Files.push_back(std::move(file)); }

    Depth depth_;
    const ReadsAsRun& readsAsRun_;
    FileListing& listing_;
};

// Each file once: a later name of a file already listed (the same device
// and number) is skipped, naming the first. Sorted, not looked up one by
// one, as the browser lists its 10 000 runs every second.
void KeepEachFileOnce(FileListing& listing) {
    struct Name {
        std::uint64_t Device;
        std::uint64_t Number;
        std::size_t At;
    };
    std::vector<Name> names;
    names.reserve(listing.Files.size());
    for (std::size_t i = 0; i < listing.Files.size(); ++i) {
        // A file system without file numbers gives 0: each name its own file.
        if (listing.Files[i].Number != 0) {
            names.push_back({listing.Files[i].Device, listing.Files[i].Number, i});
        }
    }
    // The position is the last sort key, so among names of one file the earliest listed comes
    // first and is the one kept.
    std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) {
        return std::tie(a.Device, a.Number, a.At) < std::tie(b.Device, b.Number, b.At);
    });
    // SIZE_MAX marks a file that stays; any other value is the position of the name it repeats.
    std::vector<std::size_t> firstOf(listing.Files.size(), SIZE_MAX);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const Name& before = names[i - 1];
        if (names[i].Device == before.Device && names[i].Number == before.Number) {
            // The first position is handed along the group: for one file at positions 2, 5 and 9,
            // 5 takes 2 from its neighbour, and 9 takes the 2 stored for 5, so both name the
            // first.
            firstOf[names[i].At] = firstOf[before.At] == SIZE_MAX ? before.At : firstOf[before.At];
        }
    }
    // With no repeats the listing is left as it is, and the rebuilding below is saved.
    if (std::all_of(firstOf.begin(), firstOf.end(), [](std::size_t first) { return first == SIZE_MAX; })) {
        return;
    }
    // The reasons quote the path of the kept file, so this loop must finish before the next one
    // moves the entries out.
    for (std::size_t i = 0; i < listing.Files.size(); ++i) {
        if (firstOf[i] != SIZE_MAX) {
            listing.Skipped.emplace_back(listing.Files[i].Path, "the same file as " + listing.Files[firstOf[i]].Path);
        }
    }
    std::vector<ListedFile> kept;
    for (std::size_t i = 0; i < listing.Files.size(); ++i) {
        if (firstOf[i] == SIZE_MAX) {
            kept.push_back(std::move(listing.Files[i]));
        }
    }
    listing.Files = std::move(kept);
}

}  // namespace

std::optional<ListedFile> LookAt(const std::string& path, std::string* reason) {
    FileFacts facts;
    int error = 0;
    if (!FactsOf(path, facts, error) || facts.Of != FileFacts::Kind::Regular) {
        // `error` is still 0 when the path exists but is no regular file; it is then reported as
        // access denied, as Lister does for such arguments.
        if (reason != nullptr) {
            *reason = FileErrorText(error != 0 ? error : EACCES, path);
        }
        return std::nullopt;
    }
    return Listed(path, facts);
}

bool IsReplacementLeftover(const std::string& name) {
    // The last ".~" counts, and something must stand before it: "run.txt.~aB3" has its mark at 7
    // and 12 - 7 - 2 = 3 letters, so it is a leftover. ".~aB3" is not, nor is a name with seven
    // letters after the mark.
    const std::size_t mark = name.rfind(".~");
    if (mark == std::string::npos || mark == 0) {
        return false;
    }
    const std::size_t letters = name.size() - mark - 2;
    return letters >= 1 && letters <= 6 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark + 2), name.end(), [](char c) {
               // Plain ranges keep the answer independent of the locale and turn down non-ASCII
               // bytes.
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

FileListing ListFiles(std::span<const std::string> arguments, Depth depth, const ReadsAsRun& readsAsRun) {
    FileListing listing;
    Lister lister(depth, readsAsRun, listing);
    for (const std::string& argument : arguments) {
        lister.Argument(argument);
    }
    KeepEachFileOnce(listing);
    return listing;
}

RunFiles ExpandRunFiles(std::span<const std::string> arguments) {
    // The lambda becomes a temporary that lives until the call returns, long enough for the
    // Lister's reference to it.
    return ExpandRunFiles(arguments, [](const std::string& path) { return ReadsAsHistoryFile(path); });
}

RunFiles ExpandRunFiles(std::span<const std::string> arguments, const ReadsAsRun& readsAsRun) {
    // Depth::Folder takes the files directly in a given folder and does not enter its sub-folders.
    FileListing listing = ListFiles(arguments, Depth::Folder, readsAsRun);
    RunFiles result;
    for (ListedFile& file : listing.Files) {
        result.Files.push_back(std::move(file.Path));
    }
    result.Failed = std::move(listing.Failed);
    result.Skipped = std::move(listing.Skipped);
    return result;
}

std::optional<std::string> OutputReplacesARun(const std::string& output, std::span<const std::string> inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        // Compares the files themselves, so another spelling of the path or a link to the input is
        // caught too. An error, as when the output does not exist yet, counts as no match.
        if (fs::equivalent(NativePath(output), NativePath(input), error)) {
            return "the output would replace the input " + input;
        }
    }
    // An output that is none of the inputs is still refused when it already reads as a history
    // file.
    if (ReadsAsHistoryFile(output)) {
        return std::string("the output would replace a history file");
    }
    return std::nullopt;
}

}  // namespace core::analysis
