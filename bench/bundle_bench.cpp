// Unpacking speed and memory of the bundle reader against a plain zlib inflate-to-file loop
// over the same bundle (128 KiB input and 256 KiB output buffers, no progress, no temporary
// files). Each run is a child process, so its peak memory is its own.
//
//   bundle_bench make-data FILE BYTES      text-like data that compresses about 3:1
//   bundle_bench make-tree FOLDER COUNT    COUNT small files in 100 folders
//   bundle_bench run WORK BUNDLE...        unpack each bundle both ways, best of 3 rounds
// ROUNDS sets the rounds; ONE_THREAD=1 keeps the reader on one thread.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "zlib_multiple.h"

namespace fs = std::filesystem;

namespace {

// kIn is the largest piece of compressed data PlainUnpack reads at once. kOut is used in three
// places: as the inflate output buffer, as MakeData's chunk length, and as SameTrees' compare
// block.
constexpr size_t kIn = 128 * 1024;
constexpr size_t kOut = 256 * 1024;

// Prints one line to stderr and ends the process with status 1. When this is called inside an
// InChild run, that status makes the parent report the run as failed.
[[noreturn]] void Die(const std::string& text) {
    std::fprintf(stderr, "bundle_bench: %s\n", text.c_str());
    std::exit(1);
}

// Words drawn at random from a small vocabulary, in lines: compresses about as well as
// program help and data files do.
void MakeData(const std::string& file, uint64_t size) {
    // Twenty words, matching the random() % 20 below.
    static const char* kWords[] = {"update", "bundle",   "folder",   "version", "program",
                                   "help",   "template", "database", "install", "server",
                                   "script", "download", "progress", "member",  "stream",
                                   "window", "0x3F",     "1024",     "2.5",     "path"};
    // A fixed seed, so the same size always yields the same bytes.
    std::mt19937_64 random(42);
    std::ofstream out(file, std::ios::binary);
    std::string chunk;
    for (uint64_t written = 0; written < size;) {
        chunk.clear();
        // Each chunk grows word by word to at least kOut bytes, and only a prefix is written. For
        // example, size 100 builds one chunk and writes its first 100 bytes.
        while (chunk.size() < kOut) {
            chunk += kWords[random() % 20];
            chunk += (random() % 12 == 0) ? '\n' : ' ';
            // After about one word in 50 comes one random byte of any value, newline or NUL
            // included, which keeps the text from compressing too well.
            if (random() % 50 == 0) chunk += static_cast<char>(random() & 0xFF);
        }
        // Writes the smaller of the chunk and what is still owed, so the file ends at exactly
        // `size` bytes.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), size - written));
        out.write(chunk.data(), static_cast<std::streamsize>(n));
        written += n;
    }
    // The stream state is checked once, after all writes.
    if (!out) Die("cannot write " + file);
}

// File i goes into folder d(i % 100), so with a COUNT of 250, d0 holds file0, file100 and file200.
// Sizes are 100 to 8192 bytes. Because MakeData reseeds with 42, every file is a prefix of the
// same word stream.
void MakeTree(const std::string& folder, int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> size(100, 8192);
    for (int i = 0; i < count; ++i) {
        const std::string dir = folder + "/d" + std::to_string(i % 100);
        fs::create_directories(dir);
        const std::string name = dir + "/file" + std::to_string(i) + ".txt";
        MakeData(name, size(random));
    }
}

// Loops over partial writes. A write that fails or writes nothing returns false.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Little-endian: the bytes 00 01 00 00 give 256.
int32_t Int32(const unsigned char* p) {
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                uint32_t{p[3]} << 24);
}

// The plain loop: read each record's fields, inflate its data to its file, next.
void PlainUnpack(const std::string& bundle, const std::string& dest) {
    FILE* in = std::fopen(bundle.c_str(), "rb");
    if (!in) Die("cannot open " + bundle);
    std::vector<char> input(kIn), output(kOut);
    // A start value chosen so that the first record's folder, even an empty one, differs from it
    // and gets its directories made.
    std::string lastFolder = "\x01";
    unsigned char length;
    while (std::fread(&length, 1, 1, in) == 1) {
        std::string folder(length, '\0');
        // Reused for both reads: first the name length in byte 0, then the 8 size bytes.
        unsigned char fields[9];
        if (std::fread(folder.data(), 1, length, in) != length || std::fread(fields, 1, 1, in) != 1)
            Die("bad bundle");
        std::string name(fields[0], '\0');
        if (std::fread(name.data(), 1, name.size(), in) != name.size() ||
            std::fread(fields, 1, 8, in) != 8)
            Die("bad bundle");
        // Bytes 4..7 are the compressed size, because the packer writes the plain size first. This
        // is how many bundle bytes the member's stream may take.
        int64_t left = Int32(fields + 4);
        // Bundles store folders with "\"; they become "/" for this file system.
        for (char& c : folder) c = c == '\\' ? '/' : c;
        // For example, dest "w/plain/" with folder "docs\a" gives "w/plain/docs/a/", and an empty
        // folder gives dest itself.
        const std::string dir = dest + folder + (folder.empty() ? "" : "/");
        if (folder != lastFolder) {
            fs::create_directories(dir);
            lastFolder = folder;
        }
        const int fd = ::open((dir + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) Die("cannot create " + dir + name);
        z_stream z{};
        // windowBits 15 expects a zlib header on each member's stream.
        inflateInit2(&z, 15);
        int code = Z_OK;
        while (code != Z_STREAM_END) {
            // Never asks for more than `left`, so a member's read cannot run into the next record.
            // With `left` at 0 before the stream ends, fread returns 0 and the bundle is rejected.
            const size_t n = std::fread(input.data(), 1, std::min<int64_t>(left, kIn), in);
            if (n == 0) Die("bad bundle");
            left -= static_cast<int64_t>(n);
            z.next_in = reinterpret_cast<Bytef*>(input.data());
            z.avail_in = static_cast<uInt>(n);
            // Keeps inflating while the output buffer comes back full, since more output may be
            // pending. Z_BUF_ERROR only means no progress was possible with what is there.
            do {
                z.next_out = reinterpret_cast<Bytef*>(output.data());
                z.avail_out = kOut;
                code = inflate(&z, Z_NO_FLUSH);
                if (code < 0 && code != Z_BUF_ERROR) Die("bad data");
                if (!WriteAll(fd, output.data(), kOut - z.avail_out)) Die("cannot write");
            } while (z.avail_out == 0);
        }
        // Frees the inflate state before the next member starts a new one.
        inflateEnd(&z);
        ::close(fd);
    }
    std::fclose(in);
}

// Times hold the best of the rounds, and peakKiB holds the worst.
struct RunResult {
    double seconds;     // wall time
    double cpuSeconds;  // user + system time of the run
    // The child's ru_maxrss.
    long peakKiB;
};

// For example, {2, 500000} gives 2.5.
double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

// Runs `unpack` in a child process; its wall time and its peak resident memory.
template <typename F>
RunResult InChild(F unpack) {
    // The clock starts before fork, so wall time includes creating the child and reaping it.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    // The child leaves by _exit, so the stdio buffers it inherited from the parent are not flushed
    // twice and no destructors of the parent's objects run.
    if (pid == 0) {
        try {
            unpack();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bundle_bench: %s\n", e.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Both a nonzero exit and a death by signal count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Die("an unpacking run failed");
    return {took.count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
}

uint64_t TreeBytes(const std::string& folder) {
    uint64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) total += e.file_size();
    }
    return total;
}

// Walks only tree `a`, comparing each file with its counterpart in `b` block by block. Extra files
// in `b` go unseen, which is why Run also compares TreeBytes.
bool SameTrees(const std::string& a, const std::string& b) {
    std::vector<char> bx(kOut), by(kOut);
    for (const auto& e : fs::recursive_directory_iterator(a)) {
        if (!e.is_regular_file()) continue;
        const fs::path other = b / e.path().lexically_relative(a);
        std::ifstream x(e.path(), std::ios::binary), y(other, std::ios::binary);
        while (x && y) {
            x.read(bx.data(), kOut);
            y.read(by.data(), kOut);
            if (x.gcount() != y.gcount() || std::memcmp(bx.data(), by.data(), x.gcount()) != 0)
                return false;
        }
        // Both files must end together. A missing counterpart leaves `y` unopened, so `x.good()`
        // differs and the trees differ.
        if (x.good() != y.good()) return false;
    }
    return true;
}

void Run(const std::string& work, const std::string& bundle, int rounds) {
    const std::string readerOut = work + "/reader/", plainOut = work + "/plain/";
    // Times start huge so that the first round's values win each min.
    RunResult reader{1e30, 1e30, 0}, plain{1e30, 1e30, 0};
    for (int round = 0; round < rounds; ++round) {
        // Each round unpacks into folders that do not exist yet, so no run reuses or overwrites
        // the previous one's files.
        fs::remove_all(readerOut);
        fs::remove_all(plainOut);
        ::sync();
        // Each way runs in its own child, so one run's memory does not show up in the other's
        // peak.
        const RunResult r = InChild([&] {
            vorn::TJvZlibMultiple unpacker;
            // An event handler keeps the reader on one thread, as vorn-bundle extract runs it.
            if (std::getenv("ONE_THREAD"))
                unpacker.OnDecompressedFile = [](vorn::TJvZlibMultiple&, auto&, uint32_t) {};
            unpacker.DecompressFile(bundle, readerOut, true, true);
        });
        ::sync();
        const RunResult p = InChild([&] { PlainUnpack(bundle, plainOut); });
        // Each measure keeps its own minimum, so the best wall time and the best CPU time may come
        // from different rounds.
        reader.seconds = std::min(reader.seconds, r.seconds);
        reader.cpuSeconds = std::min(reader.cpuSeconds, r.cpuSeconds);
        plain.seconds = std::min(plain.seconds, p.seconds);
        plain.cpuSeconds = std::min(plain.cpuSeconds, p.cpuSeconds);
        // Peak memory keeps the highest value across rounds instead.
        reader.peakKiB = std::max(reader.peakKiB, r.peakKiB);
        plain.peakKiB = std::max(plain.peakKiB, p.peakKiB);
    }
    // Output size is taken from the reader's last-round folder, and MiB/s is computed from it.
    const double mib = static_cast<double>(TreeBytes(readerOut)) / (1024.0 * 1024.0);
    const bool same = SameTrees(plainOut, readerOut) && TreeBytes(plainOut) == TreeBytes(readerOut);
    std::printf("%s (%.0f MiB out, %lld bytes in)\n", fs::path(bundle).filename().c_str(), mib,
                static_cast<long long>(fs::file_size(bundle)));
    std::printf("              wall s     MiB/s    CPU s     peak MiB\n");
    for (const auto& [name, r] :
         {std::pair{"reader    ", reader}, std::pair{"plain loop", plain}}) {
        std::printf("  %s %8.3f %9.1f %8.3f %9.1f\n", name, r.seconds, mib / r.seconds,
                    r.cpuSeconds, r.peakKiB / 1024.0);
    }
    // A ratio above 1 means the reader was faster. For example, plain at 2.0 s and reader at 1.6 s
    // gives 1.250.
    std::printf(
        "  throughput ratio reader/plain: %.3f by wall time, %.3f by CPU time; outputs %s\n",
        plain.seconds / reader.seconds, plain.cpuSeconds / reader.cpuSeconds,
        same ? "identical" : "DIFFER");
    fs::remove_all(readerOut);
    fs::remove_all(plainOut);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "make-data") {
        MakeData(args[1], std::stoull(args[2]));
    } else if (args.size() == 3 && args[0] == "make-tree") {
        MakeTree(args[1], std::stoi(args[2]));
    } else if (args.size() >= 3 && args[0] == "run") {
        // Defaults to 3 rounds when ROUNDS is not set.
        const int rounds = std::getenv("ROUNDS") ? std::atoi(std::getenv("ROUNDS")) : 3;
        // args[1] is the work folder, and every argument after it is a bundle, each run in turn.
        for (size_t i = 2; i < args.size(); ++i) Run(args[1], args[i], rounds);
    } else {
        Die("usage: bundle_bench make-data FILE BYTES | make-tree FOLDER COUNT | run WORK "
            "BUNDLE...");
    }
    return 0;
}
