#include "atomair.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "bestand.h"

namespace prijslab {

namespace {

namespace fs = std::filesystem;

constexpr const char* kKoppeling =
    "Dit is een koppeling (symbolische link) naar een ander bestand; Prijslab schrijft daar niet "
    "doorheen.";

class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // close() reports what a network or fuse disk could not write before: it counts too.
    int Sluit() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

  private:
    int fd_;
};

// Why the folder of a new file cannot take it; the folder is named, as the teacher typed it.
std::string WaaromDeMapNiet(const fs::path& map, int reden) {
    struct stat st {};
    if (::stat(map.c_str(), &st) != 0) {
        if (errno == ENOENT) return "De map " + map.string() + " bestaat niet.";
        return Schrijfreden(errno);
    }
    if (!S_ISDIR(st.st_mode)) return map.string() + " is geen map.";
    return Schrijfreden(reden);
}

bool SchrijfAlles(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

std::string TijdelijkeNaam(const std::string& naam) {
    static std::mt19937_64 toeval{std::random_device{}()};
    constexpr char tekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string uit = "." + naam + ".";
    for (int i = 0; i < 8; ++i)
        uit += tekens[toeval() % (sizeof tekens - 1)];
    return uit + ".nieuw";
}

} // namespace

std::string GeenDoelbestand(const std::string& pad) {
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0) return {};
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return kKoppeling;
    if (S_ISDIR(st.st_mode)) return "Er staat al een map met die naam.";
    if (S_ISFIFO(st.st_mode)) return "Dit is een pijp (FIFO), geen gewoon bestand.";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "Dit is een apparaat, geen gewoon bestand.";
    return "Dit is geen gewoon bestand.";
}

void SchrijfAtomair(const std::string& pad, std::string_view bytes) {
    if (std::string waarom = GeenDoelbestand(pad); !waarom.empty()) throw Fout(waarom, pad);
    const fs::path doel(pad);
    const fs::path map = doel.has_parent_path() ? doel.parent_path() : fs::path(".");
    const std::string naam = doel.filename().string();
    if (naam.empty() || naam == "." || naam == "..")
        throw Fout("Er staat al een map met die naam.", pad);

    const Descriptor mapFd(::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (mapFd.get() < 0) throw Fout(WaaromDeMapNiet(map, errno), pad);

    // A file that is replaced keeps who may read it; a new one gets the usual rights.
    struct stat oud {};
    const bool bestaat = ::fstatat(mapFd.get(), naam.c_str(), &oud, AT_SYMLINK_NOFOLLOW) == 0;
    std::string tijdelijk;
    int nieuw = -1;
    for (int poging = 0; nieuw < 0; ++poging) {
        tijdelijk = TijdelijkeNaam(naam);
        nieuw = ::openat(mapFd.get(), tijdelijk.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (nieuw < 0 && (errno != EEXIST || poging == 100))
            throw Fout(WaaromDeMapNiet(map, errno), pad);
    }
    Descriptor fd(nieuw);

    int reden = 0;
    const auto mislukt = [&reden] {
        reden = errno ? errno : EIO;
        return true;
    };
    // Every step is checked: a full disk may show at the write, at fsync or only at close.
    bool fout = !SchrijfAlles(fd.get(), bytes) && mislukt();
    if (!fout && bestaat && ::fchmod(fd.get(), oud.st_mode & 07777) != 0) fout = mislukt();
    if (!fout && ::fsync(fd.get()) != 0) fout = mislukt();
    if (fd.Sluit() != 0 && !fout) fout = mislukt();
    // The name may have changed hands meanwhile: never replace what is no regular file.
    if (!fout) {
        if (std::string waarom = GeenDoelbestand(pad); !waarom.empty()) {
            ::unlinkat(mapFd.get(), tijdelijk.c_str(), 0);
            throw Fout(waarom, pad);
        }
    }
    if (!fout && ::renameat(mapFd.get(), tijdelijk.c_str(), mapFd.get(), naam.c_str()) != 0)
        fout = mislukt();
    if (fout) {
        ::unlinkat(mapFd.get(), tijdelijk.c_str(), 0);
        throw Fout(Schrijfreden(reden), pad);
    }
    // The new name itself lies in the folder: a power cut right now keeps it too.
    ::fsync(mapFd.get());
}

std::string MaakMapInSet(const std::string& map, const std::string& relatief) {
    // The set's own folder is where the teacher chose it, link or not.
    std::error_code fout;
    fs::create_directories(map, fout);
    if (fout)
        throw Fout("De map kan niet gemaakt worden. " + Schrijfreden(fout.value()), map);
    fs::path pad(map);
    for (const fs::path& deel : fs::path(relatief)) {
        if (deel.empty() || deel == "." || deel == ".." || deel.is_absolute())
            throw Fout("Deze map ligt niet in de set.", (fs::path(map) / relatief).string());
        pad /= deel;
        struct stat st {};
        if (::lstat(pad.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) throw Fout(kKoppeling, pad.string());
            if (!S_ISDIR(st.st_mode)) throw Fout(pad.string() + " is geen map.", pad.string());
            continue;
        }
        if (errno != ENOENT || (::mkdir(pad.c_str(), 0777) != 0 && errno != EEXIST))
            throw Fout("De map kan niet gemaakt worden. " + Schrijfreden(errno), pad.string());
    }
    return pad.string();
}

} // namespace prijslab
