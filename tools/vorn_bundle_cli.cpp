/*
 * Parses the vorn-bundle command line and runs one of four commands. RunVornBundle picks the
 * command by its first word from a fixed table. Each command splits its own arguments with
 * ParseArguments and checks their count with ExpectOperands. It then hands the work to
 * BundlePacker, to ListMembers over a FileSource, or to the TJvZlibMultiple reader. Command-line
 * faults travel as UsageError and end as exit code 2; any other std::exception ends as exit code 1
 * with its message.
 */
#include "vorn_bundle_cli.h"

#include <cstdint>
#include <map>
#include <optional>

#include "bundle_packer.h"
#include "file_source.h"
#include "member_header.h"
#include "vorn_bundle_sources.h"
#include "vorn_error.h"
#include "zlib_multiple.h"

namespace vorn {

namespace {

constexpr const char* kUsage = R"(Usage: vorn-bundle COMMAND [OPTIONS] ARGUMENTS

Commands:
  pack [-C DIR] [--level N] BUNDLE PATH...
      Packs files into BUNDLE (replaced only when it is complete). Each PATH is a file
      or a folder relative to DIR (default: the current folder); a file is stored under
      that relative path, a folder adds every file below it. Members are sorted by
      stored path. --level: zlib compression level, 0 to 9 (default 6).
  list BUNDLE
      One line per member: folder, name, size, compressed size, separated by tabs.
  extract [--no-overwrite] [--flat] BUNDLE FOLDER
      Unpacks BUNDLE into FOLDER. --no-overwrite skips a member whose file exists;
      --flat puts every member directly into FOLDER and creates its stored folder
      empty, as the updater does.
  verify BUNDLE
      Inflates every member and checks its data and size; writes nothing.
  --help
      Shows this text.

Exit codes: 0 success, 1 a bad bundle or a file error, 2 a bad command line.
)";

// A command line that the tool does not understand.
struct UsageError {
    // Printed after "vorn-bundle: " and followed by the hint to run --help.
    std::string text;
};

// The command's arguments, with its options taken out.
struct Arguments {
    std::map<std::string, std::string> options;  // "--flat" -> "", "--level" -> "9"
    // Arguments that are not options, in command-line order; every command reads its bundle from
    // the first.
    std::vector<std::string> operands;
};

// Splits `args` (after the command word); `flags` take no value, `valued` take the next
// argument. "--" ends the options.
Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& flags,
                         const std::vector<std::string>& valued) {
    Arguments parsed;
    auto known = [](const std::vector<std::string>& names, const std::string& arg) {
        for (const auto& name : names) {
            if (name == arg) return true;
        }
        return false;
    };
    bool optionsEnded = false;
    // Starts at 1 because args[0] is the command word, used here only in the message for an
    // unknown option.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument shorter than two characters, such as a lone "-", counts as an operand, as
        // does everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (known(flags, arg)) {
            parsed.options[arg] = "";
        } else if (known(valued, arg) && i + 1 < args.size()) {
            parsed.options[arg] = args[++i];
        } else if (known(valued, arg)) {
            throw UsageError{"option " + arg + " needs a value"};
        } else {
            throw UsageError{"unknown option " + arg + " for " + args[0]};
        }
    }
    return parsed;
}

void ExpectOperands(const Arguments& parsed, const std::string& command, size_t least,
                    std::optional<size_t> most) {
    const size_t n = parsed.operands.size();
    // An empty `most` means no upper bound: pack takes the bundle and one or more paths.
    if (n < least || (most && n > *most))
        throw UsageError{"wrong number of arguments for " + command};
}

int32_t ParseLevel(const Arguments& parsed) {
    const auto it = parsed.options.find("--level");
    // Returns -1 when --level is absent, and Pack hands that value on to BundlePacker unchanged.
    if (it == parsed.options.end()) return -1;
    const std::string& text = it->second;
    // Only a single digit is accepted: "9" gives 9, while "10", "-1" or "" are usage errors.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        throw UsageError{"--level takes a number from 0 to 9, not \"" + text + "\""};
    }
    return text[0] - '0';
}

int Pack(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = ParseArguments(args, {}, {"-C", "--level"});
    ExpectOperands(parsed, "pack", 2, std::nullopt);
    const int32_t level = ParseLevel(parsed);
    const std::string& bundle = parsed.operands[0];
    const auto base = parsed.options.find("-C");
    const std::vector<std::string> paths(parsed.operands.begin() + 1, parsed.operands.end());
    // The bundle is passed as the path to exclude, so packing a folder that holds the bundle
    // leaves the bundle out; without -C the base is empty, meaning the current folder.
    const auto sources =
        CollectPackSources(base == parsed.options.end() ? "" : base->second, paths, bundle);

    BundlePacker packer(bundle, level);
    for (const PackSource& source : sources)
        packer.AddFile(source.file, source.folder, source.name);
    packer.Finish();
    out << "Packed " << sources.size() << " files into " << bundle << "\n";
    return kExitOk;
}

int List(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = ParseArguments(args, {}, {});
    ExpectOperands(parsed, "list", 1, 1);
    FileSource source(parsed.operands[0]);
    const auto members = ListMembers(source);
    out << "folder\tname\tsize\tcompressed\n";
    for (const MemberHeader& m : members) {
        out << m.folder << '\t' << m.name << '\t' << m.uncompressedSize << '\t' << m.compressedSize
            << '\n';
    }
    return kExitOk;
}

int Extract(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = ParseArguments(args, {"--no-overwrite", "--flat"}, {});
    ExpectOperands(parsed, "extract", 2, 2);
    TJvZlibMultiple reader;
    // Prints the name of each member as the reader reports it unpacked.
    reader.OnDecompressedFile = [&out](TJvZlibMultiple&, const std::string& file, uint32_t) {
        out << file << '\n';
    };
    // The third argument is true unless --no-overwrite was given, and the fourth unless --flat
    // was.
    reader.DecompressFile(parsed.operands[0], parsed.operands[1],
                          !parsed.options.contains("--no-overwrite"),
                          !parsed.options.contains("--flat"));
    return kExitOk;
}

int Verify(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = ParseArguments(args, {}, {});
    ExpectOperands(parsed, "verify", 1, 1);
    const std::string& bundle = parsed.operands[0];
    std::vector<MemberHeader> members;
    {
        // Kept in its own block so the FileSource is destroyed before the reader opens the bundle
        // again.
        FileSource source(bundle);
        members = ListMembers(source);
    }
    // The reader inflates and checks each member; nothing is created: no folders, and the
    // write flag is cleared for every member. Members come in bundle order.
    TJvZlibMultiple reader;
    reader.ForceDirectoriesFlag = false;
    reader.OnDecompressingFile = [](TJvZlibMultiple&, const std::string&, bool& write) {
        write = false;
    };
    size_t index = 0;
    reader.OnDecompressedFile = [&](TJvZlibMultiple&, const std::string&, uint32_t count) {
        // Pairs the nth finished member with the nth header, which relies on both coming in bundle
        // order; at() throws if the reader reports more members than ListMembers found.
        const MemberHeader& m = members.at(index++);
        // The header size is narrowed to 32 bits to compare it with the reader's count.
        if (count != static_cast<uint32_t>(m.uncompressedSize)) {
            throw VornError("Size of bundle member " + m.StoredPath() + " is " +
                            std::to_string(m.uncompressedSize) + " but it inflates to " +
                            std::to_string(count) + " bytes");
        }
    };
    // The target folder is empty because nothing is written.
    reader.DecompressFile(bundle, "", true, true);
    out << "OK: " << members.size() << " members\n";
    return kExitOk;
}

}  // namespace

int RunVornBundle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    using Command = int (*)(const std::vector<std::string>&, std::ostream&);
    // Each command receives the full args, its own word included, which ParseArguments skips.
    static const std::map<std::string, Command> commands = {
        {"pack", Pack}, {"list", List}, {"extract", Extract}, {"verify", Verify}};
    try {
        // Help is checked before the table, so --help, -h and help all print the usage text to out
        // with exit code 0.
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
            out << kUsage;
            return kExitOk;
        }
        if (args.empty()) throw UsageError{"no command given"};
        const auto command = commands.find(args[0]);
        if (command == commands.end()) throw UsageError{"unknown command \"" + args[0] + "\""};
        return command->second(args, out);
    } catch (const UsageError& e) {
        err << "vorn-bundle: " << e.text << "\nTry \"vorn-bundle --help\".\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        err << "vorn-bundle: " << e.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace vorn
