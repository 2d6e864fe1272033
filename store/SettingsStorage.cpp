#include "SettingsStorage.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view FolderName = "rollamo";
constexpr std::string_view FileName = "rollamo.ini";
constexpr std::string_view LockSuffix = ".lock";
constexpr std::string_view TempSuffix = ".XXXXXX";
// Far beyond any settings file; a larger one is not ours to load or rewrite.
constexpr off_t MaxFileSize = off_t{16} << 20;
constexpr mode_t NewFolderMode = 0700;
constexpr mode_t NewFileMode = 0600;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

    // False when the kernel reports that earlier writes failed.
    bool Close() {
        const bool closed = fd_ < 0 || close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

  private:
    int fd_;
};

enum class FileStatus { Missing, Unreadable, Read };

struct FileText {
    FileStatus status = FileStatus::Missing;
    std::string text;
    mode_t mode = NewFileMode;
};

FileText NotRead(FileStatus status) {
    FileText result;
    result.status = status;
    return result;
}

FileText ReadWholeFile(const std::filesystem::path& file) {
    // Non-blocking, so that a FIFO put in the file's place cannot hang the program.
    const FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return NotRead(missing ? FileStatus::Missing : FileStatus::Unreadable);
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxFileSize) {
        return NotRead(FileStatus::Unreadable);
    }
    FileText result{FileStatus::Read, {}, info.st_mode & 07777};
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = read(fd.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return NotRead(FileStatus::Unreadable);
        if (count == 0) break;
        result.text.append(buffer.data(), static_cast<std::size_t>(count));
        if (result.text.size() > static_cast<std::size_t>(MaxFileSize)) {
            return NotRead(FileStatus::Unreadable);
        }
    }
    return result;
}

bool MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), NewFolderMode) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool LockExclusive(int fd) {
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// A settings file linked from elsewhere (a dotfiles folder) is written where it
// really lives, and the link stays.
std::filesystem::path RealLocation(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) return file;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    return error ? file : target;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view text, mode_t mode) {
    std::string temp = file.string();
    temp += TempSuffix;
    FileDescriptor fd(mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) return false;
    bool written = fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), text) && fsync(fd.get()) == 0;
    written = fd.Close() && written;
    written = written && rename(temp.c_str(), file.c_str()) == 0;
    if (!written) unlink(temp.c_str());
    return written;
}

} // namespace

std::filesystem::path SettingsFilePath() {
    std::filesystem::path configHome;
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        configHome = xdgConfigHome;
    } else if (home != nullptr && home[0] != '\0') {
        configHome = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return configHome / FolderName / FileName;
}

std::optional<std::string> ReadSettingsText() {
    const std::filesystem::path file = SettingsFilePath();
    if (file.empty()) return std::nullopt;
    FileText content = ReadWholeFile(file);
    if (content.status != FileStatus::Read) return std::nullopt;
    return std::move(content.text);
}

void ChangeSettingsText(const std::function<std::string(std::string_view)>& change) {
    const std::filesystem::path link = SettingsFilePath();
    if (link.empty() || !MakeFolders(link.parent_path())) return;
    const FileDescriptor lock(open((link.string() + std::string(LockSuffix)).c_str(),
                                   O_RDWR | O_CREAT | O_CLOEXEC, NewFileMode));
    if (!lock || !LockExclusive(lock.get())) return;

    const std::filesystem::path file = RealLocation(link);
    const FileText old = ReadWholeFile(file);
    if (old.status == FileStatus::Unreadable) return;
    // A file the user made read-only keeps its text.
    if (old.status == FileStatus::Read && access(file.c_str(), W_OK) != 0) return;
    const std::string text = change(old.text);
    if (old.status == FileStatus::Read && text == old.text) return;
    ReplaceFile(file, text, old.mode);
}
