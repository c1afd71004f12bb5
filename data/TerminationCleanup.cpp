#include "data/TerminationCleanup.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#ifdef __linux__
#include <sys/syscall.h>
#endif

namespace {

constexpr int kSlots = 16;

struct TSlot {
  char Path[PATH_MAX];
  volatile sig_atomic_t Used;
};

TSlot g_slots[kSlots];
volatile sig_atomic_t g_slotCount = 0;  // slots in use are 0..g_slotCount-1 (with gaps)

// Deletes the files directly inside `path` (no recursion, no memory allocation).
void EmptyFolder(const char* path) {
#ifdef __linux__
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buffer[4096];
  for (;;) {
    const long count = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (count <= 0) break;
    for (long offset = 0; offset < count;) {
      // struct linux_dirent64: inode (8), offset (8), record length (2), type (1), name.
      unsigned short length = 0;
      std::memcpy(&length, buffer + offset + 16, sizeof length);
      const char* name = buffer + offset + 19;
      if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(fd, name, 0);
      if (length == 0) break;
      offset += length;
    }
  }
  ::close(fd);
#else
  (void)path;
#endif
}

void OnTermination(int signalNumber) {
  const int saved = errno;
  for (int i = g_slotCount - 1; i >= 0; --i) {
    if (!g_slots[i].Used) continue;
    EmptyFolder(g_slots[i].Path);
    ::rmdir(g_slots[i].Path);
  }
  errno = saved;
  // The usual end: the default action, so the parent sees the signal as the cause.
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

void InstallHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction previous {};
    if (::sigaction(signalNumber, nullptr, &previous) != 0) continue;
    // Ignored (nohup, a background job) or handled by someone else: left alone.
    if ((previous.sa_flags & SA_SIGINFO) || previous.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace

void RemoveFolderOnTermination(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (path.isEmpty() || path.size() >= PATH_MAX) return;
  InstallHandlers();
  int free = -1;
  for (int i = 0; i < g_slotCount; ++i) {
    if (g_slots[i].Used && path == g_slots[i].Path) return;
    if (!g_slots[i].Used && free < 0) free = i;
  }
  if (free < 0) {
    if (g_slotCount >= kSlots) return;
    free = g_slotCount;
  }
  std::memcpy(g_slots[free].Path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
  g_slots[free].Used = 1;
  if (free == g_slotCount) g_slotCount = free + 1;
}

void KeepFolderOnTermination(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  for (int i = 0; i < g_slotCount; ++i) {
    if (g_slots[i].Used && path == g_slots[i].Path) g_slots[i].Used = 0;
  }
}

#else

void RemoveFolderOnTermination(const QString&) {}
void KeepFolderOnTermination(const QString&) {}

#endif
