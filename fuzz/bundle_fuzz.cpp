// The bundle reader on any bytes, unpacked from memory into a fresh folder. The first byte
// picks the switches (see Switches); the rest is the bundle. Checked on every input:
//   - the only error is a VornError (anything else, a crash or a hang is a finding);
//   - nothing appears beside the destination folder, and every file inside it is one that
//     was there before or the target of a member the reader announced with its write flag;
//   - a member that fails, or whose write flag was cleared, leaves a target file that existed
//     before it exactly as it was; a member stopped before its end is not put in place;
//   - a member put in place holds every byte inflated;
//   - with Overwrite false, a file that was there before is never touched;
//   - progress comes only for members being written, counting up;
//   - a reader without events (which puts files in place on a second thread) leaves the
//     same files and raises the same kind of error as one whose events change nothing.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fuzz_support.h"
#include "memory_source.h"
#include "replacement_file.h"
#include "vorn_error.h"
#include "zlib_multiple.h"

namespace fs = std::filesystem;

namespace {

using vorn::fuzz::Require;

enum Switches : uint8_t {
    kOverwrite = 1,
    kRelativePaths = 2,
    kNoForceDirectories = 4,   // ForceDirectoriesFlag false
    kSkipOddMembers = 8,       // OnDecompressingFile clears the write flag of every other member
    kTerminateLate = 16,       // FTerminateDecompress set at the third progress call
    kPrefill = 32,             // files and a folder stand in the destination before
    kNamedTempFiles = 64,      // the replacement files' named temporary way
    kBackslashDirectory = 128  // the destination given with "\" and no closing separator
};

// The parent folder of the destination.
const fs::path& Root() {
    return vorn::fuzz::WorkFolder("vorn-bundle-fuzz");
}

std::optional<std::string> Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a file was before a member took aim at it: same inode, same bytes.
struct Snapshot {
    bool exists = false;
    ino_t inode = 0;
    std::string bytes;
};

Snapshot Take(const fs::path& path) {
    Snapshot s;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.bytes = Content(path).value_or("<unreadable>");
    return s;
}

bool Unchanged(const fs::path& path, const Snapshot& before) {
    if (!before.exists) return true;
    const Snapshot now = Take(path);
    return now.exists && now.inode == before.inode && now.bytes == before.bytes;
}

const char* const kPrefilled[] = {"a.txt", "b.txt", "docs/b.txt", "x"};

void Prefill(const fs::path& dest) {
    fs::create_directories(dest / "docs");
    fs::create_directories(dest / "c.txt");  // a folder with a member's usual name
    for (const char* name : kPrefilled) std::ofstream(dest / name, std::ios::binary) << "old";
}

// The reader with its events turned into checks of the properties above.
class CheckingReader : public vorn::TJvZlibMultiple {
  public:
    explicit CheckingReader(uint8_t switches) : switches_(switches) {
        ForceDirectoriesFlag = !(switches & kNoForceDirectories);
        OnDecompressingFile = [this](TJvZlibMultiple&, const std::string& target, bool& write) {
            Require(!pending_, "a member began before the last one ended");
            if ((switches_ & kSkipOddMembers) && members_ % 2 == 1) write = false;
            ++members_;
            pending_ = true;
            writing_ = write;
            target_ = fs::path(target).lexically_normal();
            before_ = Take(target_);
            if (write) targets_.insert(target_);
            lastPosition_ = 0;
            progressCalls_ = 0;
        };
        // The reader has put a complete member in place by now, and only a complete one.
        OnDecompressedFile = [this](TJvZlibMultiple&, const std::string& target, uint32_t count) {
            Require(pending_, "a member ended that never began");
            Require(fs::path(target).lexically_normal() == target_, "a member changed its target");
            pending_ = false;
            if (!writing_) {
                Require(Unchanged(target_, before_), "a member not written changed its target");
                return;
            }
            const bool placed = !before_.exists || !Unchanged(target_, before_);
            if (!placed) {
                Require(FTerminateDecompress, "a member written in full was not put in place");
                return;
            }
            std::error_code error;
            const uintmax_t size = fs::file_size(target_, error);
            if (!FTerminateDecompress || !error) {
                Require(!error && static_cast<uint32_t>(size) == count,
                        "the file put in place does not hold every byte inflated");
                Require(lastPosition_ == count, "the last progress is not the bytes written");
            }
        };
        OnProgress = [this](TJvZlibMultiple&, int32_t position, int32_t) {
            Require(pending_ && writing_, "progress for a member not being written");
            const uint32_t at = static_cast<uint32_t>(position);
            Require(at >= lastPosition_ || lastPosition_ - at > 0x40000000u,
                    "progress went back");  // a wrap of the 32-bit position is allowed
            lastPosition_ = at;
            if ((switches_ & kTerminateLate) && ++progressCalls_ == 3) FTerminateDecompress = true;
        };
    }

    // Called when the reader raised: the member it was reading must have left its target.
    void CheckFailedMember() const {
        if (pending_) Require(Unchanged(target_, before_), "a failed member changed its target");
    }

    const std::set<fs::path>& Targets() const { return targets_; }

  private:
    uint8_t switches_;
    int members_ = 0;
    bool pending_ = false;
    bool writing_ = false;
    fs::path target_;
    Snapshot before_;
    std::set<fs::path> targets_;
    uint32_t lastPosition_ = 0;
    int progressCalls_ = 0;
};

void CheckFolders(const fs::path& dest, const CheckingReader& reader, bool prefilled,
                  const Snapshot (&prefill)[std::size(kPrefilled)], bool overwrite) {
    for (const auto& entry : fs::directory_iterator(Root())) {
        Require(entry.path() == dest, "something was created beside the destination folder");
    }
    std::set<fs::path> known = reader.Targets();
    if (prefilled) {
        for (const char* name : kPrefilled) known.insert(dest / name);
    }
    for (const auto& entry : fs::recursive_directory_iterator(dest)) {
        Require(!entry.is_symlink(), "a link appeared in the destination");
        if (entry.is_regular_file()) {
            Require(known.count(entry.path().lexically_normal()) == 1,
                    "a file appeared that no member named");
        }
    }
    if (prefilled && !overwrite) {
        for (size_t i = 0; i < std::size(kPrefilled); ++i) {
            Require(Unchanged(dest / kPrefilled[i], prefill[i]),
                    "a file there before changed without Overwrite");
        }
    }
}

// Every file and folder below `folder`, with the files' bytes.
std::map<fs::path, std::string> Tree(const fs::path& folder) {
    std::map<fs::path, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = entry.path().lexically_relative(folder);
        tree[name] = entry.is_directory() ? "<folder>" : Content(entry.path()).value_or("?");
    }
    return tree;
}

// Unpacks into `dest`, filled as the other run's was; the kind of error raised, or "".
std::string Unpack(vorn::TJvZlibMultiple& reader, const fs::path& dest, std::string_view bundle, bool prefill,
                   bool overwrite, bool relativePaths) {
    fs::remove_all(dest);
    fs::create_directory(dest);
    if (prefill) Prefill(dest);
    vorn::MemorySource source(bundle);
    try {
        reader.DecompressStream(source, dest.string() + "/", overwrite, relativePaths);
    } catch (const vorn::VornError& e) {
        return typeid(e).name();
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t switches = data[0];
    const std::string_view bundle(reinterpret_cast<const char*>(data) + 1, size - 1);

    const fs::path dest = Root() / "dest";
    fs::remove_all(dest);
    fs::create_directory(dest);
    const bool prefilled = switches & kPrefill;
    Snapshot prefill[std::size(kPrefilled)];
    if (prefilled) {
        Prefill(dest);
        for (size_t i = 0; i < std::size(kPrefilled); ++i) prefill[i] = Take(dest / kPrefilled[i]);
    }
    std::string directory = dest.string() + "/";
    if (switches & kBackslashDirectory) {
        directory.pop_back();
        for (char& c : directory) {
            if (c == '/') c = '\\';
        }
    }

    vorn::ReplacementFile::UseWay((switches & kNamedTempFiles) ? vorn::ReplacementFile::Way::kNamed
                                                               : vorn::ReplacementFile::Way::kBest);
    CheckingReader reader(switches);
    vorn::MemorySource source(bundle);
    const bool overwrite = switches & kOverwrite;
    std::string error;
    try {
        reader.DecompressStream(source, directory, overwrite, switches & kRelativePaths);
    } catch (const vorn::VornError& e) {
        error = typeid(e).name();
        reader.CheckFailedMember();
    }
    vorn::ReplacementFile::UseWay(vorn::ReplacementFile::Way::kBest);
    CheckFolders(dest, reader, prefilled, prefill, overwrite);

    if (!(switches & (kSkipOddMembers | kTerminateLate))) {
        vorn::TJvZlibMultiple quiet;
        quiet.ForceDirectoriesFlag = reader.ForceDirectoriesFlag;
        const fs::path other = Root() / "quiet";
        const std::string quietError =
            Unpack(quiet, other, bundle, prefilled, overwrite, switches & kRelativePaths);
        Require(quietError == error, "a reader without events raised another error");
        Require(Tree(other) == Tree(dest), "a reader without events left other files");
        fs::remove_all(other);
    }
    return 0;
}
