// The history files' system calls on Windows. Names arrive as UTF-8 and go
// to the wide-character calls, so "温度.txt" or "Müller.txt" is the file of
// that name whatever the system's code page; Windows' error codes become
// the errno values the operator's texts are chosen by.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "history/file_system.h"

namespace core {
namespace {

// The errno value whose operator text fits a Windows error code.
int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return ENOENT;
        case ERROR_PATH_NOT_FOUND:  // a folder on the path is missing
            return ENOTDIR;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
        case ERROR_INVALID_DRIVE:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NO_UNICODE_TRANSLATION:
            return EINVAL;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_NETWORK_ACCESS_DENIED:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        default:
            return EIO;
    }
}

// The UTF-16 of a UTF-8 name; false (errno EINVAL) when the bytes are not UTF-8.
bool Widen(const std::string& name, std::wstring& wide) {
    wide.clear();
    if (name.empty()) {
        return true;
    }
    const int size = static_cast<int>(name.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    if (length <= 0) {
        errno = EINVAL;
        return false;
    }
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), length);
    return true;
}

// A stdio stream on a file opened with CreateFileW; nullptr with errno set.
std::FILE* OpenStream(const std::string& name, DWORD access, DWORD creation, int flags, const char* mode) {
    std::wstring wide;
    if (!Widen(name, wide)) {
        return nullptr;
    }
    // Others may read and write it meanwhile, as with the C library's own fopen.
    const HANDLE handle = CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        errno = EMFILE;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, mode);
    if (file == nullptr) {
        _close(descriptor);  // closes the handle too
        errno = EMFILE;
    }
    return file;
}

}  // namespace

std::filesystem::path NativePath(const std::string& name) {
    std::wstring wide;
    Widen(name, wide);  // bytes that are not UTF-8 give a name no file has
    return std::filesystem::path(wide);
}

std::string Utf8Name(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

int ErrnoOf(const std::error_code& error) {
    return error.category() == std::system_category() ? ErrnoOf(static_cast<DWORD>(error.value())) : error.value();
}

std::FILE* OpenForReading(const std::string& name) {
    return OpenStream(name, GENERIC_READ, OPEN_EXISTING, _O_RDONLY, "rb");
}

std::FILE* CreateNewFile(const std::string& name) {
    return OpenStream(name, GENERIC_WRITE, CREATE_NEW, _O_WRONLY, "wb");
}

bool FactsOf(const std::string& name, FileFacts& facts, int& error) {
    std::wstring wide;
    if (!Widen(name, wide)) {
        error = EINVAL;
        return false;
    }
    // No access asked for, only the facts; backup semantics opens a folder too.
    const HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = ErrnoOf(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool told = GetFileInformationByHandle(handle, &info) != 0 &&
                      GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0;
    const DWORD failure = told ? 0 : GetLastError();
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    if (!told) {
        error = ErrnoOf(failure);
        return false;
    }
    const auto joined = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low);
    };
    facts.Of = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileFacts::Kind::Folder
               : type == FILE_TYPE_DISK                                ? FileFacts::Kind::Regular
                                                                        : FileFacts::Kind::Other;
    facts.Size = joined(info.nFileSizeHigh, info.nFileSizeLow);
    facts.Modified =
        static_cast<std::int64_t>(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    facts.Changed = static_cast<std::int64_t>(basic.ChangeTime.QuadPart);
    facts.Device = info.dwVolumeSerialNumber;
    facts.Number = joined(info.nFileIndexHigh, info.nFileIndexLow);
    return true;
}

}  // namespace core
