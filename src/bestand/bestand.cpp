/*
 * Opens and reads regular files only, and turns system error numbers into Dutch sentences for
 * reading and for writing. LeesGewoonBestand gets its stream from GewoonBestand::Open, which
 * checks the name before opening and the descriptor after it, and then reads up to the caller's
 * bound. Failures in both leave as a Fout that names the path, while LeesBestandsstand reports a
 * file it cannot look up by its return value.
 */
#include "bestand.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prijslab {

namespace {

// Nothing when st is a regular file, otherwise why it cannot be read as one.
const char* GeenGewoonBestand(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return "Dit is een map, geen bestand.";
    if (S_ISFIFO(st.st_mode))
        return "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden.";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "Dit is een apparaat, geen gewoon bestand; dat kan niet gelezen worden.";
    // What remains, such as a socket.
    return "Dit is geen gewoon bestand; het kan niet gelezen worden.";
}

// Whole megabytes are shown as such and the rest exactly: 67108864 becomes "64 MB", 1500000 stays
// "1500000 bytes".
std::string Grootte(std::size_t bytes) {
    constexpr std::size_t mb = 1024 * 1024;
    if (bytes >= mb && bytes % mb == 0) return std::to_string(bytes / mb) + " MB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::string Foutreden(int fout) {
    switch (fout) {
    case ENOENT:
        return "Het bestand bestaat niet.";
    case ENOTDIR:
        return "Het bestand bestaat niet: een deel van de weg ernaartoe is geen map.";
    case EACCES:
    case EPERM:
        return "Het bestand mag niet gelezen worden (geen toegang).";
    case ENAMETOOLONG:
        return "De naam van het bestand is te lang.";
    case ELOOP:
        return "Het bestand verwijst in een kring naar zichzelf.";
    case EISDIR:
        return "Dit is een map, geen bestand.";
    case EMFILE:
    case ENFILE:
        return "Er zijn te veel bestanden tegelijk open.";
    case ENOMEM:
        return "Er is niet genoeg geheugen.";
    case EIO:
        return "Het bestand kan niet gelezen worden: de schijf geeft een fout.";
    default:
        return "Het bestand kan niet gelezen worden (foutnummer " + std::to_string(fout) + ").";
    }
}

// The same number can need another sentence than in Foutreden: ENOENT while writing means that the
// folder is missing, not the file. Zero gives the general sentence without a number.
std::string Schrijfreden(int fout) {
    switch (fout) {
    case ENOSPC:
        return "De schijf is vol.";
    case EDQUOT:
        return "Je hebt geen ruimte meer op de schijf (quotum).";
    case EFBIG:
        return "Het bestand zou groter worden dan hier mag.";
    case EACCES:
    case EPERM:
        return "Je mag in deze map niet schrijven (geen toegang).";
    case EROFS:
        return "De schijf kan alleen gelezen worden.";
    case ENOENT:
    case ENOTDIR:
        return "De map bestaat niet.";
    case EIO:
        return "De schijf geeft een fout.";
    default:
        return fout ? "Het schrijven is mislukt (foutnummer " + std::to_string(fout) + ")."
                    : "Het schrijven is mislukt.";
    }
}

GewoonBestand GewoonBestand::Open(const std::string& pad, Koppeling koppeling) {
    // Look before opening, so that no device is ever opened; then check what was opened, in case
    // the name changed hands in between. O_NONBLOCK keeps even that open from waiting on a pipe.
    const bool volgen = koppeling == Koppeling::Volgen;
    struct stat st {};
    // lstat describes a link itself, stat what it leads to; so the link check below can only
    // refuse when links are not followed.
    if ((volgen ? ::stat(pad.c_str(), &st) : ::lstat(pad.c_str(), &st)) != 0)
        throw Fout(Foutreden(errno), pad);
    constexpr const char* koppelingReden =
        "Dit is een koppeling (symbolische link) naar een ander bestand; Prijslab neemt alleen "
        "het bestand zelf.";
    if (S_ISLNK(st.st_mode)) throw Fout(koppelingReden, pad);
    if (const char* waarom = GeenGewoonBestand(st)) throw Fout(waarom, pad);
    const int fd = ::open(pad.c_str(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (volgen ? 0 : O_NOFOLLOW));
    // With O_NOFOLLOW, open answers ELOOP when the name has become a link since the lstat, so that
    // case gets the link's own reason instead of the one about a circle.
    if (fd < 0) throw Fout(errno == ELOOP && !volgen ? koppelingReden : Foutreden(errno), pad);
    const char* waarom =
        ::fstat(fd, &st) != 0 ? "Het bestand kan niet gelezen worden." : GeenGewoonBestand(st);
    // O_NONBLOCK was only needed for the open itself; it is cleared before a stream is built on
    // the descriptor.
    if (!waarom && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        waarom = "Het bestand kan niet gelezen worden.";
    GewoonBestand bestand;
    if (!waarom) {
        // From a successful fdopen on, the stream owns the descriptor and closing the stream
        // closes it too.
        bestand.bestand_.reset(::fdopen(fd, "rb"));
        if (!bestand) waarom = "Het bestand kan niet gelezen worden.";
    }
    if (waarom) {
        // Without a stream nothing else owns the descriptor, so it is closed by hand before the
        // throw.
        if (!bestand) ::close(fd);
        throw Fout(waarom, pad);
    }
    return bestand;
}

// Follows links and never throws: when stat fails the result is a default Bestandsstand. Device
// and inode tell a file put in place by a rename from the old one, even at equal size and time.
// The time is in nanoseconds: 2 s and 5 ns give 2000000005.
Bestandsstand LeesBestandsstand(const std::string& pad) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size,
            st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

std::string LeesGewoonBestand(const std::string& pad, std::size_t grens, Koppeling koppeling) {
    GewoonBestand bestand = GewoonBestand::Open(pad, koppeling);
    const std::string teGroot = "Het bestand is te groot: meer dan " + Grootte(grens) + ".";
    struct stat st {};
    // Refuses a file that is already too large before any of it is read; one of exactly grens
    // bytes is accepted.
    if (::fstat(::fileno(bestand.get()), &st) == 0 && std::size_t(st.st_size) > grens)
        throw Fout(teGroot, pad);
    std::string inhoud;
    inhoud.reserve(std::size_t(st.st_size));
    char blok[65536];
    // The file may grow while it is read: never more than the bound.
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, bestand.get())) > 0;) {
        // Tested before the append, so inhoud itself stays within grens.
        if (inhoud.size() + n > grens) throw Fout(teGroot, pad);
        inhoud.append(blok, n);
    }
    // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and without it a half-read file would pass as whole.
    if (std::ferror(bestand.get())) throw Fout("Het bestand kan niet gelezen worden.", pad);
    return inhoud;
}

} // namespace prijslab
