#include "setbestand.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <memory>
#include <new>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "bestand/afbeelding.h"
#include "bestand/atomair.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "bestand/sets.h"
#include "bestand/tekstbestand.h"
#include "drill/oefening.h"
#include "geluidsmodule/midiklanken.h"
#include "help/helptekst.h"

namespace fs = std::filesystem;

namespace prijslab {

namespace {

// The same bound as the window for making sets: far above any real table.
constexpr std::size_t kMaxTabelBytes = 16 * 1024 * 1024;
constexpr std::size_t kBlok = 64 * 1024; // read from the .prijslab file at a time
constexpr std::string_view kTabel = "Data/prijslab.txt";
constexpr std::string_view kHelp = "Data/Help.txt";

constexpr const char* kGeenZip = "Dit is geen Prijslab-set (geen zip-bestand).";
constexpr const char* kBeschadigd = "Het bestand is afgebroken of beschadigd.";

std::string Grootte(std::size_t bytes) {
    constexpr std::size_t mb = 1024 * 1024;
    if (bytes >= mb && bytes % mb == 0) return std::to_string(bytes / mb) + " MB";
    return std::to_string(bytes) + " bytes";
}

// libarchive converts names through the thread's locale: under "C", which prijslab-tabel keeps,
// a name such as Beeld/crème.png would be lost. In the file and on the disk names are UTF-8.
class Utf8Namen {
  public:
    Utf8Namen() : locale_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr))) {
        if (locale_) vorige_ = ::uselocale(locale_);
    }
    ~Utf8Namen() {
        if (!locale_) return;
        ::uselocale(vorige_);
        ::freelocale(locale_);
    }
    Utf8Namen(const Utf8Namen&) = delete;
    Utf8Namen& operator=(const Utf8Namen&) = delete;

  private:
    locale_t locale_;
    locale_t vorige_ = nullptr;
};

struct Schrijversluiter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct Lezersluiter {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct Ingangsluiter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// The components of a "/"-name as they stand, empty ones too.
std::vector<std::string> Delen(std::string_view naam) {
    std::vector<std::string> delen;
    while (true) {
        const std::size_t schuin = naam.find('/');
        delen.emplace_back(naam.substr(0, schuin));
        if (schuin == std::string_view::npos) break;
        naam.remove_prefix(schuin + 1);
    }
    return delen;
}

bool GewoonDeel(const std::string& deel) {
    return !deel.empty() && deel != "." && deel != "..";
}

// A name in a message: bytes that are no UTF-8 and control characters as \xNN.
std::string Toon(std::string_view naam) {
    return Zichtbaar(naam, true);
}

// ---- Sharing ----

struct Ingang {
    std::string naam; // in the archive: Data/prijslab.txt, Beeld/fiets.png
    std::string bytes;
    bool inpakken; // deflate; a PNG, JPEG or GIF is packed already
};

la_ssize_t SchrijfNaarTekst(archive*, void* tekst, const void* bytes, size_t n) {
    static_cast<std::string*>(tekst)->append(static_cast<const char*>(bytes), n);
    return la_ssize_t(n);
}

std::string Zip(const std::vector<Ingang>& ingangen, const std::string& doel) {
    const Utf8Namen utf8;
    const std::unique_ptr<archive, Schrijversluiter> a(archive_write_new());
    std::string uit;
    const auto mislukt = [&] { return Fout("De set kan niet ingepakt worden.", doel); };
    if (!a || archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_bytes_per_block(a.get(), 0) != ARCHIVE_OK ||
        archive_write_open(a.get(), &uit, nullptr, SchrijfNaarTekst, nullptr) != ARCHIVE_OK)
        throw mislukt();
    const std::time_t nu = std::time(nullptr);
    for (const Ingang& i : ingangen) {
        const std::unique_ptr<archive_entry, Ingangsluiter> e(archive_entry_new());
        if (!e) throw mislukt();
        archive_entry_set_pathname_utf8(e.get(), i.naam.c_str());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), la_int64_t(i.bytes.size()));
        archive_entry_set_mtime(e.get(), nu, 0);
        const int methode = i.inpakken ? archive_write_zip_set_compression_deflate(a.get())
                                       : archive_write_zip_set_compression_store(a.get());
        if (methode != ARCHIVE_OK || archive_write_header(a.get(), e.get()) != ARCHIVE_OK ||
            archive_write_data(a.get(), i.bytes.data(), i.bytes.size()) !=
                la_ssize_t(i.bytes.size()))
            throw mislukt();
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) throw mislukt();
    return uit;
}

struct Afbeeldingnaam {
    std::string naam;
    long regel; // the first line that names it
};

// The picture names of the table's lines, each once, as "/"-names of plain components: the
// table may write Beeld\fiets.png or Beeld//fiets.png for Beeld/fiets.png. Names that leave the
// set and empty fields are passed by.
std::vector<Afbeeldingnaam> Afbeeldingnamen(std::string_view tabel) {
    std::vector<Afbeeldingnaam> namen;
    std::set<std::string> gezien;
    for (long nummer = 1; !tabel.empty(); ++nummer) {
        const std::size_t eind = std::min(tabel.find_first_of("\r\n"), tabel.size());
        const std::string_view regel = tabel.substr(0, eind);
        tabel.remove_prefix(eind);
        if (tabel.starts_with("\r\n"))
            tabel.remove_prefix(2);
        else if (!tabel.empty())
            tabel.remove_prefix(1);
        // The program reads no longer line, so it shows no picture from one.
        if (regel.size() > kMaxRegelLengte) continue;
        const std::string pad = AfbeeldingPad(SplitsRegel(DecodeerTekst(regel), 1).front(), {});
        if (!BinnenSet(pad)) continue;
        std::string naam;
        for (const std::string& deel : Delen(pad))
            if (GewoonDeel(deel)) naam += (naam.empty() ? "" : "/") + deel;
        if (!naam.empty() && gezien.insert(naam).second) namen.push_back({naam, nummer});
    }
    return namen;
}

// Why doel may not take the shared set, or empty: it lies among the files of a set.
std::string InEenSet(const std::string& doel, const std::string& map,
                     const std::vector<std::string>& afbeeldingMappen) {
    std::error_code f;
    const fs::path pad = fs::weakly_canonical(doel, f);
    if (f) return {};
    std::vector<std::string> mappen = afbeeldingMappen;
    mappen.push_back(map);
    for (const std::string& m : mappen)
        for (const char* deel : {"Data", "Beeld", "Geluid"}) {
            const fs::path binnen = fs::weakly_canonical(fs::path(m) / deel, f);
            if (f) continue;
            if (std::mismatch(binnen.begin(), binnen.end(), pad.begin(), pad.end()).first ==
                binnen.end())
                return "Dit is een bestand van de set zelf; kies een plek buiten Data, Beeld en "
                       "Geluid.";
        }
    return {};
}

// The tunes of the set, by name, that Prijslab would play: Geluid/*.mid with a name that an
// unpacker takes.
std::vector<Ingang> Deuntjes(const std::string& map) {
    std::vector<Ingang> deuntjes;
    const std::string geluid = map + "/Geluid";
    struct stat st {};
    if (::lstat(geluid.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return deuntjes;
    std::error_code f;
    std::set<std::string> namen;
    for (const fs::directory_entry& e : fs::directory_iterator(geluid, f))
        if (const std::string naam = e.path().filename().string();
            naam.size() > 4 && naam.ends_with(".mid") && Toon(naam) == naam &&
            naam.find('\\') == std::string::npos)
            namen.insert(naam);
    for (const std::string& naam : namen) {
        std::string midi;
        try {
            midi = LeesGewoonBestand(geluid + "/" + naam, MaxDeuntjeBytes, Koppeling::Weigeren);
        } catch (const Fout&) {
            continue;
        }
        if (midi.starts_with("MThd") && DeuntjeTeGroot(midi).empty())
            deuntjes.push_back({"Geluid/" + naam, std::move(midi), true});
    }
    return deuntjes;
}

} // namespace

void DeelSet(const std::string& map, const std::string& doel,
             const std::vector<std::string>& afbeeldingMappen) {
    if (std::string waarom = InEenSet(doel, map, afbeeldingMappen); !waarom.empty())
        throw Fout(waarom, doel);
    std::vector<Ingang> ingangen;
    const std::string datapad = Datapad(map);
    ingangen.push_back({std::string(kTabel),
                        LeesGewoonBestand(datapad, kMaxTabelBytes, Koppeling::Weigeren), true});

    const std::string help = map + "/" + std::string(kHelp);
    struct stat st {};
    if (::lstat(help.c_str(), &st) == 0) {
        // Only a help text the program shows: another would fail on the other side too.
        try {
            std::string tekst = LeesGewoonBestand(help, MaxHelptekstBytes, Koppeling::Weigeren);
            LeesHelptekst(help);
            ingangen.push_back({std::string(kHelp), std::move(tekst), true});
        } catch (const Fout&) {
        }
    }

    for (const auto& [naam, regel] : Afbeeldingnamen(ingangen.front().bytes)) {
        // The series never shows a picture of a line after 40: such a line need not work.
        const bool inReeks = regel <= kAantalRegels;
        if (!naam.starts_with("Beeld/") || Toon(naam) != naam) {
            if (!inReeks) continue;
            if (Toon(naam) != naam)
                throw Fout("De naam van de afbeelding " + Toon(naam) +
                               " heeft een stuurteken; een gedeelde set kan haar niet meenemen.",
                           datapad, regel);
            throw Fout("De afbeelding " + naam +
                           " staat niet in de map Beeld van de set. Een gedeelde set neemt alleen "
                           "afbeeldingen uit Beeld mee: zet haar in Beeld en pas de tabel aan.",
                       datapad, regel);
        }
        // As when a set is copied: a picture that is a link or that the program would refuse is
        // left out, and the new set's check names it.
        try {
            std::string bytes = LeesGewoonBestand(ZoekInSet(naam, afbeeldingMappen),
                                                  kMaxAfbeeldingBytes, Koppeling::Weigeren);
            const bool inpakken = ControleerAfbeeldingsbytes(bytes, naam).soort == "BMP";
            ingangen.push_back({naam, std::move(bytes), inpakken});
        } catch (const Fout&) {
        }
    }
    for (Ingang& deuntje : Deuntjes(map))
        ingangen.push_back(std::move(deuntje));

    // Never a file that the other side refuses as too large.
    const Setbestandgrenzen grenzen;
    std::size_t uitgepakt = 0;
    for (const Ingang& i : ingangen)
        uitgepakt += i.bytes.size();
    if (uitgepakt > grenzen.uitgepaktBytes || ingangen.size() > grenzen.aantalBestanden)
        throw Fout("De set is te groot om te delen: uitgepakt mag ze hoogstens " +
                       Grootte(grenzen.uitgepaktBytes) + " en " +
                       std::to_string(grenzen.aantalBestanden) + " bestanden hebben.",
                   doel);
    const std::string zip = Zip(ingangen, doel);
    if (zip.size() > grenzen.bestandBytes)
        throw Fout("De set is te groot om te delen: het bestand zou groter worden dan " +
                       Grootte(grenzen.bestandBytes) + ".",
                   doel);
    try {
        SchrijfAtomair(doel, zip);
    } catch (const Fout& f) {
        throw Fout("De set kan niet bewaard worden. " + f.wat(), f.bestand());
    }
}

namespace {

// ---- Unpacking ----

// The folder the set goes to, looked at before anything is read.
struct Doelplek {
    std::string pad, ouder, naam;
    bool bestaat = false; // an empty folder
    mode_t modus = 0;
};

Doelplek BekijkDoel(const std::string& doel) {
    std::string pad = doel;
    while (pad.size() > 1 && pad.back() == '/')
        pad.pop_back();
    const fs::path p(pad);
    Doelplek plek{pad, p.has_parent_path() ? p.parent_path().string() : ".", p.filename().string()};
    if (!GewoonDeel(plek.naam))
        throw Fout("Kies voor de set een nieuwe of een lege map, niet " + Toon(doel) + ".");
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0) {
        if (errno == ENOENT) return plek;
        throw Fout("De map " + Toon(doel) + " kan niet gebruikt worden. " + Foutreden(errno));
    }
    if (S_ISLNK(st.st_mode))
        throw Fout(Toon(doel) + " is een koppeling (symbolische link); kies voor de set een "
                                "nieuwe of een lege map.");
    if (!S_ISDIR(st.st_mode))
        throw Fout("Op de plek van " + Toon(doel) +
                   " staat al een bestand; kies voor de set een nieuwe of een lege map.");
    DIR* map = ::opendir(pad.c_str());
    if (!map) throw Fout("De map " + Toon(doel) + " kan niet gebruikt worden. " + Foutreden(errno));
    bool leeg = true;
    while (const dirent* e = ::readdir(map))
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") leeg = false;
    ::closedir(map);
    if (!leeg) throw Fout("De map " + Toon(doel) + " bestaat al en is niet leeg.");
    plek.bestaat = true;
    plek.modus = st.st_mode & 07777;
    return plek;
}

// What a new folder gets: the process's umask, which only /proc tells without changing it.
mode_t NieuweMapModus() {
    std::ifstream status("/proc/self/status");
    for (std::string regel; std::getline(status, regel);)
        if (regel.starts_with("Umask:")) return 0777 & ~mode_t(std::stoul(regel.substr(6), {}, 8));
    return 0755;
}

void SyncMap(const std::string& map) {
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The folder beside doel in which the set is made; gone again unless it took doel's place.
class Bouwmap {
  public:
    explicit Bouwmap(const Doelplek& plek) {
        std::string sjabloon = plek.ouder + "/." + plek.naam + ".XXXXXX";
        if (!::mkdtemp(sjabloon.data())) {
            const int fout = errno;
            struct stat st {};
            if (::stat(plek.ouder.c_str(), &st) != 0)
                throw Fout("De map " + Toon(plek.ouder) + " bestaat niet.");
            throw Fout("De set kan niet uitgepakt worden. " + Schrijfreden(fout), plek.pad);
        }
        pad_ = sjabloon;
        mappen_.insert(pad_);
    }
    ~Bouwmap() {
        if (pad_.empty()) return;
        std::error_code f;
        fs::remove_all(pad_, f);
    }
    Bouwmap(const Bouwmap&) = delete;
    Bouwmap& operator=(const Bouwmap&) = delete;

    // Writes the file relatief, its folders made without following a link; gives its path.
    std::string Schrijf(const std::string& relatief, std::string_view bytes,
                        const std::string& doel) {
        try {
            std::string map = pad_;
            const fs::path ouder = fs::path(relatief).parent_path();
            for (const fs::path& deel : ouder) {
                map += "/" + deel.string();
                if (mappen_.insert(map).second) MaakMapInSet(pad_, map.substr(pad_.size() + 1));
            }
            const std::string pad = pad_ + "/" + relatief;
            SchrijfAtomair(pad, bytes);
            return pad;
        } catch (const Fout& f) {
            throw Fout("De set kan niet uitgepakt worden. " + f.wat(), doel);
        }
    }

    // Takes doel's place: an empty folder there goes first; anything that came meanwhile stays
    // and fails the unpacking.
    void ZetOpZijnPlek(const Doelplek& plek) {
        for (const std::string& map : mappen_)
            SyncMap(map);
        ::chmod(pad_.c_str(), plek.bestaat ? plek.modus : NieuweMapModus());
        if (plek.bestaat && ::rmdir(plek.pad.c_str()) != 0 && errno != ENOENT) {
            if (errno == ENOTEMPTY || errno == EEXIST)
                throw Fout("De map " + Toon(plek.pad) + " bestaat al en is niet leeg.");
            throw Fout("De set kan niet uitgepakt worden. " + Schrijfreden(errno), plek.pad);
        }
        int fout = 0;
        if (::renameat2(AT_FDCWD, pad_.c_str(), AT_FDCWD, plek.pad.c_str(), RENAME_NOREPLACE) !=
            0) {
            fout = errno;
            // A file system without RENAME_NOREPLACE: look, then rename.
            struct stat st {};
            if (fout == EINVAL && ::lstat(plek.pad.c_str(), &st) != 0 && errno == ENOENT)
                fout = ::rename(pad_.c_str(), plek.pad.c_str()) == 0 ? 0 : errno;
        }
        if (fout) {
            if (plek.bestaat) ::mkdir(plek.pad.c_str(), plek.modus);
            if (fout == EEXIST || fout == ENOTEMPTY)
                throw Fout("Op de plek van " + Toon(plek.pad) +
                           " staat intussen iets anders; de set is niet uitgepakt.");
            throw Fout("De set kan niet uitgepakt worden. " + Schrijfreden(fout), plek.pad);
        }
        pad_.clear();
        SyncMap(plek.ouder);
    }

  private:
    std::string pad_;
    std::set<std::string> mappen_;
};

// The bytes of one file as they are unpacked. The buffer grows with realloc, which moves a large
// one by remapping its pages, not by copying them: a file of tens of megabytes costs its own
// pages once.
class Groeibuffer {
  public:
    void Reserveer(std::size_t n) {
        if (n <= ruimte_) return;
        char* nieuw = static_cast<char*>(std::realloc(data_.get(), n));
        if (!nieuw) throw std::bad_alloc();
        static_cast<void>(data_.release());
        data_.reset(nieuw);
        ruimte_ = n;
    }
    void Voeg(const void* bytes, std::size_t n) {
        if (n == 0) return;
        if (grootte_ + n > ruimte_) Reserveer(std::max({grootte_ + n, 2 * ruimte_, kBlok}));
        std::memcpy(data_.get() + grootte_, bytes, n);
        grootte_ += n;
    }
    std::size_t Grootte() const { return grootte_; }
    std::string_view Bytes() const { return {data_.get(), grootte_}; }

  private:
    struct Vrij {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Vrij> data_;
    std::size_t grootte_ = 0, ruimte_ = 0;
};

enum class Soort { Tabel, Help, Afbeelding, Deuntje };

struct Plaats {
    Soort soort;
    std::size_t grens; // bytes
};

// Where a file of the archive belongs in a set, or Fout why it does not.
Plaats PlaatsVan(const std::string& naam, const std::string& bron) {
    const std::string getoond = Toon(naam);
    if (naam.starts_with("/"))
        throw Fout("In de set staat " + getoond +
                       ", een naam buiten de set: die neemt Prijslab niet over.",
                   bron);
    const std::vector<std::string> delen = Delen(naam);
    for (const std::string& deel : delen)
        if (deel == "..")
            throw Fout("In de set staat " + getoond +
                           ", een naam buiten de set: die neemt Prijslab niet over.",
                       bron);
    bool gewoon = true;
    for (const std::string& deel : delen)
        gewoon = gewoon && GewoonDeel(deel) && deel.find('\\') == std::string::npos;
    if (!gewoon || getoond != naam)
        throw Fout("In de set staat een bestand met de naam " + getoond +
                       ": zo'n naam neemt Prijslab niet over.",
                   bron);
    if (delen.size() >= 2 && delen[0] == "Data") {
        if (naam == kTabel) return {Soort::Tabel, kMaxTabelBytes};
        if (naam == kHelp) return {Soort::Help, MaxHelptekstBytes};
        throw Fout("In de set staat " + getoond +
                       ": in Data neemt Prijslab alleen prijslab.txt en Help.txt over.",
                   bron);
    }
    if (delen.size() >= 2 && delen[0] == "Beeld") return {Soort::Afbeelding, kMaxAfbeeldingBytes};
    if (delen.size() >= 2 && delen[0] == "Geluid") {
        if (delen.size() == 2 && delen[1].size() > 4 && delen[1].ends_with(".mid"))
            return {Soort::Deuntje, MaxDeuntjeBytes};
        throw Fout("In de set staat " + getoond +
                       ": in Geluid neemt Prijslab alleen deuntjes (.mid) over.",
                   bron);
    }
    throw Fout("In de set staat " + getoond +
                   ", buiten Data, Beeld en Geluid: dat neemt Prijslab niet over.",
               bron);
}

// What a file of the set must pass before it is taken, as the program would read it.
void Controleer(Soort soort, const std::string& naam, std::string_view bytes,
                const std::string& bron) {
    if (soort == Soort::Afbeelding) {
        try {
            ControleerAfbeeldingsbytes(bytes, naam);
        } catch (const Fout& f) {
            throw Fout("In de set staat de afbeelding " + Toon(naam) + ": " + f.wat(), bron);
        }
    } else if (soort == Soort::Deuntje) {
        if (!bytes.starts_with("MThd"))
            throw Fout("In de set staat het deuntje " + Toon(naam) + ": dat is geen MIDI-bestand.",
                       bron);
        if (const std::string teGroot = DeuntjeTeGroot(bytes); !teGroot.empty())
            throw Fout("In de set staat het deuntje " + Toon(naam) + ": " + teGroot + ".", bron);
    }
}

class Uitpakker {
  public:
    Uitpakker(const std::string& bron, const Setbestandgrenzen& grenzen)
        : bron_(bron), grenzen_(grenzen) {}

    void Pak(int fd, Bouwmap& bouw, const std::string& doel) {
        const Utf8Namen utf8;
        const std::unique_ptr<archive, Lezersluiter> a(archive_read_new());
        if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK ||
            archive_read_open_fd(a.get(), fd, kBlok) != ARCHIVE_OK)
            throw Fout(kBeschadigd, bron_);
        std::set<std::string> genomen, mappen;
        archive_entry* e = nullptr;
        for (int r; (r = archive_read_next_header(a.get(), &e)) != ARCHIVE_EOF;) {
            if (r != ARCHIVE_OK && r != ARCHIVE_WARN) throw Fout(kBeschadigd, bron_);
            if (++aantal_ > grenzen_.aantalBestanden)
                throw Fout("De set heeft meer dan " + std::to_string(grenzen_.aantalBestanden) +
                               " bestanden.",
                           bron_);
            if (archive_entry_filetype(e) == AE_IFDIR) continue;
            const char* ruw = archive_entry_pathname_utf8(e);
            if (!ruw) ruw = archive_entry_pathname(e);
            if (!ruw)
                throw Fout("In de set staat een bestand met een naam die Prijslab niet kan lezen.",
                           bron_);
            const std::string naam = ruw;
            if (archive_entry_filetype(e) == AE_IFLNK || archive_entry_hardlink(e))
                throw Fout("In de set staat een koppeling (" + Toon(naam) +
                               "): die neemt Prijslab niet over.",
                           bron_);
            const Plaats plaats = PlaatsVan(naam, bron_);
            if (archive_entry_filetype(e) != AE_IFREG)
                throw Fout("In de set staat " + Toon(naam) +
                               ", een apparaat of pijp en geen gewoon bestand: dat neemt "
                               "Prijslab niet over.",
                           bron_);
            if (archive_entry_is_encrypted(e))
                throw Fout("In de set staat " + Toon(naam) +
                               " met een wachtwoord: dat kan Prijslab niet lezen.",
                           bron_);
            if (!genomen.insert(naam).second)
                throw Fout("In de set staat " + Toon(naam) + " twee keer.", bron_);
            // Beeld/a and Beeld/a/b.png cannot both be.
            bool botst = mappen.contains(naam);
            for (std::size_t schuin = naam.find('/'); schuin != std::string::npos;
                 schuin = naam.find('/', schuin + 1)) {
                const std::string map = naam.substr(0, schuin);
                botst = botst || genomen.contains(map);
                mappen.insert(map);
            }
            if (botst)
                throw Fout("In de set is " + Toon(naam) + " zowel een bestand als een map.", bron_);
            const Groeibuffer bytes = LeesIngang(a.get(), e, naam, plaats.grens);
            Controleer(plaats.soort, naam, bytes.Bytes(), bron_);
            const std::string pad = bouw.Schrijf(naam, bytes.Bytes(), doel);
            if (plaats.soort == Soort::Help) ControleerHelp(pad);
        }
        if (!genomen.contains(std::string(kTabel)))
            throw Fout("In de set staat geen oefeningentabel (Data/prijslab.txt).", bron_);
    }

  private:
    Fout TeGroot(const std::string& naam, std::size_t grens, bool heleSet) const {
        if (heleSet)
            return Fout("De set is uitgepakt groter dan " + Grootte(grenzen_.uitgepaktBytes) + ".",
                        bron_);
        return Fout("In de set staat " + Toon(naam) + ", groter dan " + Grootte(grens) +
                        ": zo groot is dat bestand in een set nooit.",
                    bron_);
    }

    // The bytes of one file, counted while they come: a file that unpacks to gigabytes stops
    // at the first byte past a bound.
    Groeibuffer LeesIngang(archive* a, archive_entry* e, const std::string& naam,
                           std::size_t grens) {
        Groeibuffer bytes;
        if (archive_entry_size_is_set(e)) {
            const auto beloofd = std::size_t(std::max<la_int64_t>(archive_entry_size(e), 0));
            if (beloofd > grens) throw TeGroot(naam, grens, false);
            if (beloofd > grenzen_.uitgepaktBytes - uitgepakt_) throw TeGroot(naam, grens, true);
            bytes.Reserveer(beloofd);
        }
        // The blocks as libarchive unpacks them, without a copy in between.
        const void* blok = nullptr;
        std::size_t n = 0;
        la_int64_t plek = 0;
        for (int r; (r = archive_read_data_block(a, &blok, &n, &plek)) != ARCHIVE_EOF;) {
            if (r != ARCHIVE_OK || plek != la_int64_t(bytes.Grootte()))
                throw Fout(kBeschadigd, bron_);
            uitgepakt_ += n;
            if (uitgepakt_ > grenzen_.uitgepaktBytes) throw TeGroot(naam, grens, true);
            if (bytes.Grootte() + n > grens) throw TeGroot(naam, grens, false);
            bytes.Voeg(blok, n);
        }
        return bytes;
    }

    // The help text as the help window reads it, from the file written.
    void ControleerHelp(const std::string& pad) const {
        try {
            LeesHelptekst(pad);
        } catch (const Fout& f) {
            throw Fout("In de set staat een helptekst (Data/Help.txt) die Prijslab niet toont" +
                           (f.regel() ? " (regel " + std::to_string(f.regel()) + ")" : "") + ": " +
                           f.wat(),
                       bron_);
        }
    }

    const std::string& bron_;
    const Setbestandgrenzen& grenzen_;
    std::size_t aantal_ = 0, uitgepakt_ = 0;
};

// How often a central directory entry's mark stands in the file, counted up to grens + 1.
// libarchive reads the whole central directory before it gives the first entry, so a file of a
// million tiny entries would take hundreds of megabytes before any limit is counted. Every entry
// there starts with this mark, so the count bounds what libarchive reads.
std::size_t CentraleIngangen(int fd, std::size_t grens) {
    constexpr std::string_view kMerk("PK\1\2", 4);
    std::string blok(kBlok + kMerk.size() - 1, '\0');
    std::size_t aantal = 0, over = 0;
    off_t plek = 0;
    while (aantal <= grens) {
        const ssize_t n = ::pread(fd, blok.data() + over, kBlok, plek);
        if (n <= 0) break;
        plek += n;
        const std::string_view gelezen(blok.data(), over + std::size_t(n));
        for (std::size_t i = gelezen.find(kMerk); i != std::string_view::npos;
             i = gelezen.find(kMerk, i + 1))
            ++aantal;
        // The last bytes may be the start of a mark that the next block ends.
        over = std::min(gelezen.size(), kMerk.size() - 1);
        std::memmove(blok.data(), gelezen.data() + gelezen.size() - over, over);
    }
    return aantal;
}

} // namespace

void PakUit(const std::string& bron, const std::string& doel, const Setbestandgrenzen& grenzen) {
    const Doelplek plek = BekijkDoel(doel);
    const GewoonBestand bestand = GewoonBestand::Open(bron);
    const int fd = ::fileno(bestand.get());
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw Fout(Foutreden(errno), bron);
    if (std::size_t(st.st_size) > grenzen.bestandBytes)
        throw Fout("Het bestand is groter dan " + Grootte(grenzen.bestandBytes) +
                       "; zo groot is een Prijslab-set nooit.",
                   bron);
    // A zip file starts with a file or, when empty, with its end.
    char begin[4] = {};
    if (::pread(fd, begin, sizeof begin, 0) != sizeof begin ||
        (std::string_view(begin, 4) != std::string_view("PK\3\4", 4) &&
         std::string_view(begin, 4) != std::string_view("PK\5\6", 4)))
        throw Fout(kGeenZip, bron);
    if (CentraleIngangen(fd, grenzen.aantalBestanden) > grenzen.aantalBestanden)
        throw Fout("De set heeft meer dan " + std::to_string(grenzen.aantalBestanden) +
                       " bestanden.",
                   bron);

    Bouwmap bouw(plek);
    Uitpakker(bron, grenzen).Pak(fd, bouw, doel);
    bouw.ZetOpZijnPlek(plek);
}

} // namespace prijslab
