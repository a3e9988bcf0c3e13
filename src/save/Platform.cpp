/*
 * Implements the platform layer twice, chosen at compile time: Windows builds use wide-character
 * paths, CRT descriptors and Win32 calls, other builds use POSIX descriptors. Opening a descriptor
 * first and wrapping it with fdopen lets flags such as exclusive creation be set that fopen modes
 * cannot express. LastWriteTime, shared by both, converts the file clock to system time and
 * formats it through LocalTime.
 */
#include "save/Platform.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#endif

namespace tolvane::platform {

#ifdef _WIN32

std::FILE* OpenForReading(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }

std::string_view KindOfOpenFile(std::FILE* file) {
  // _get_osfhandle turns the CRT descriptor into the Win32 handle GetFileType needs; only a disk
  // file gives the empty view.
  switch (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))))) {
    case FILE_TYPE_DISK:
      return {};
    case FILE_TYPE_CHAR:
      return "a device";
    case FILE_TYPE_PIPE:
      return "a named pipe";
    default:
      return "no regular file";
  }
}

std::FILE* OpenForWriting(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"wb"); }

std::FILE* CreateForWriting(const std::filesystem::path& path) {
  // _O_EXCL makes creation fail with EEXIST when the name exists; _S_IREAD | _S_IWRITE leaves the
  // new file writable.
  const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, "wb");
  if (!file) {
    // Closing may overwrite errno, so the fdopen failure's errno is saved and restored for the
    // caller.
    const int error = errno;
    _close(fd);
    errno = error;
  }
  return file;
}

bool SyncToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // With MOVEFILE_WRITE_THROUGH the call returns only once the move has reached the disk.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  // Win32 error codes are mapped onto errno so callers report both systems alike; unlisted codes
  // become EIO.
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      errno = EACCES;
      break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      errno = ENOENT;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    default:
      errno = EIO;
  }
  return false;
}

bool LocalTime(std::time_t t, std::tm& local) { return localtime_s(&local, &t) == 0; }

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    // A first call with no buffer returns the size needed, counting the terminating zero because
    // the length is -1.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    // A failed conversion still leaves one zero byte, so pop_back below yields an empty argument
    // instead of popping an empty string.
    std::string text(size_t(bytes > 0 ? bytes : 1), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), bytes, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    arguments.push_back(std::move(text));
  }
  LocalFree(wide);
  return arguments;
}

void UseBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

bool IsTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

void LowerThisThreadsPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

#else

// O_NONBLOCK lets open return at once on a FIFO without a writer; O_CLOEXEC keeps child processes
// from inheriting the descriptor.
std::FILE* OpenForReading(const std::filesystem::path& path) {
  // Reads from a regular file never wait, so the flag changes nothing for one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "rb");
  if (!file) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return file;
}

std::string_view KindOfOpenFile(std::FILE* file) {
  struct stat st {};
  // A failed fstat is reported as no regular file, so the caller refuses to read it.
  if (fstat(fileno(file), &st) != 0) return "no regular file";
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a named pipe (FIFO)";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  return "no regular file";
}

std::FILE* OpenForWriting(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wb"); }

std::FILE* CreateForWriting(const std::filesystem::path& path) {
  // The mode 0666 is narrowed by the process umask; O_EXCL gives EEXIST for an existing name.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return file;
}

bool SyncToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // POSIX rename already replaces the target in one step and sets errno itself.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool LocalTime(std::time_t t, std::tm& local) { return localtime_r(&t, &local) != nullptr; }

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

void UseBinaryStandardOutput() {}

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

// Only Linux builds change anything; on other POSIX systems this returns without effect.
void LowerThisThreadsPriority() {
#ifdef __linux__
  // On Linux the nice value belongs to each thread (and new threads inherit it).
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

#endif

FileTime LastWriteTime(const std::filesystem::path& path, const char* format) {
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
  // A file whose time cannot be read gives empty text and no seconds.
  if (error) return {};
  using SystemDuration = std::chrono::system_clock::duration;
#ifdef _LIBCPP_VERSION
  // libc++'s file clock counts from the system clock's epoch (and the one
  // of the web page's build has no file_clock::to_sys).
  const std::chrono::system_clock::time_point system(
      std::chrono::duration_cast<SystemDuration>(written.time_since_epoch()));
#else
  // to_sys maps the file clock onto the system clock, so that to_time_t can take the result.
  const auto system =
      std::chrono::time_point_cast<SystemDuration>(std::filesystem::file_time_type::clock::to_sys(written));
#endif
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  if (!LocalTime(t, local)) return {};
  char text[64];
  // strftime returns 0 when the text does not fit in 64 bytes, which leaves the text empty while
  // the seconds are still returned.
  const size_t n = std::strftime(text, sizeof text, format, &local);
  return {std::string(text, n), int64_t(t)};
}

}  // namespace tolvane::platform
