#pragma once
// A small disk of its own (tmpfs) that a test fills up, to see what a full disk does to a save.
// Mounting needs root (as in CI) or a user namespace; elsewhere Beschikbaar() is false and the
// test says it was skipped.
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class VolleSchijf {
  public:
    explicit VolleSchijf(const std::string& pad, std::size_t grootte = 256 * 1024) : pad_(pad) {
        std::filesystem::create_directories(pad_);
        const std::string opties = "size=" + std::to_string(grootte) + ",mode=0755";
        gemount_ =
            ::mount("tmpfs", pad_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opties.c_str()) == 0;
    }
    ~VolleSchijf() {
        if (gemount_) ::umount2(pad_.c_str(), MNT_DETACH);
    }
    VolleSchijf(const VolleSchijf&) = delete;
    VolleSchijf& operator=(const VolleSchijf&) = delete;

    bool Beschikbaar() const { return gemount_; }
    const std::string& Pad() const { return pad_; }

    // Fills the disk with one file until a write is refused, then gives back vrij bytes (in
    // whole pages, as tmpfs counts them).
    void Vul(std::size_t vrij = 0) {
        const std::string vuller = pad_ + "/.vulling";
        const int fd = ::open(vuller.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        static const std::string blok(4096, 'v');
        off_t geschreven = 0;
        for (ssize_t n; (n = ::write(fd, blok.data(), blok.size())) > 0;)
            geschreven += n;
        if (vrij && ::ftruncate(fd, geschreven > off_t(vrij) ? geschreven - off_t(vrij) : 0) != 0)
            std::abort(); // a test on a disk of the wrong fullness would say nothing

        ::close(fd);
    }

  private:
    std::string pad_;
    bool gemount_ = false;
};
