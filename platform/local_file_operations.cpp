/*
 * Copies and deletes files named by paths or patterns, asking the user through questions_ before
 * replacing a file or creating a folder. Copy expands the source with MatchingFiles, decides
 * whether the destination is a folder, makes sure that folder exists, then copies each file
 * through CopyOne and CopyWhole; Delete tries the trash first and removes a file permanently only
 * when that fails.
 */
#include "local_file_operations.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "file_pattern.h"
#include "file_system.h"
#include "path_text.h"
#include "replacement_file.h"
#include "vorn_error.h"

namespace fs = std::filesystem;

namespace vorn {

namespace {

bool EndsWithSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

// Copies `file` over `target` through a ReplacementFile, then gives it the source's
// permissions (a setup program must stay executable).
bool CopyWhole(const std::string& file, const std::string& target) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    try {
        ReplacementFile out(target);
        std::vector<char> buffer(64 * 1024);
        // read fails on the final partial chunk, so the gcount() test lets those last bytes
        // through before the loop ends.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
               in.gcount() > 0) {
            out.Write(buffer.data(), static_cast<size_t>(in.gcount()));
        }
        // A read error returns before Commit is called.
        if (in.bad()) return false;
        out.Commit();
    } catch (const VornError&) {
        return false;
    }
    std::error_code ec;
    const fs::perms perms = fs::status(file, ec).permissions();
    // Permissions are copied after the content is committed; failing to read or set them returns
    // false although the new content is already in place.
    if (!ec) fs::permissions(target, perms, ec);
    return !ec;
}

}  // namespace

std::string LocalFileOperations::ReplaceQuestion(const std::string& file) {
    return "The file " + file + " already exists.\nDo you want to replace it?";
}

std::string LocalFileOperations::CreateFolderQuestion(const std::string& folder) {
    return "The folder " + folder + " does not exist.\nDo you want to create it?";
}

bool LocalFileOperations::EnsureFolder(const std::string& folder) {
    // An empty folder stands for the current folder, which needs no creating.
    if (folder.empty() || DirectoryExists(folder)) return true;
    std::error_code ec;
    if (fs::exists(ToNativePath(folder), ec)) return false;  // a file of that name: no question
    if (questions_.Ask(CreateFolderQuestion(folder)) != Answer::Yes) return false;
    // All missing levels are created; success is judged by checking for the folder afterwards.
    fs::create_directories(folder, ec);
    return DirectoryExists(folder);
}

LocalFileOperations::Outcome LocalFileOperations::CopyOne(const std::string& file,
                                                          const std::string& target) {
    std::error_code ec;
    // A target that does not exist is copied without any question.
    if (fs::exists(target, ec)) {
        // Never onto itself (that would empty it), never over a folder.
        if (fs::equivalent(file, target, ec) || DirectoryExists(target)) return Outcome::Failed;
        switch (questions_.Ask(ReplaceQuestion(target))) {
            case Answer::Yes:
                break;
            case Answer::No:
                return Outcome::Skipped;
            case Answer::Cancel:
                return Outcome::Cancelled;
        }
    }
    return CopyWhole(file, target) ? Outcome::Copied : Outcome::Failed;
}

bool LocalFileOperations::Copy(const std::string& source, const std::string& dest) {
    const std::string to = ToNativePath(dest);
    if (to.empty()) return false;
    const std::vector<std::string> files = MatchingFiles(source);
    if (files.empty()) return false;

    // The destination is a folder when the source holds wildcards, when it ends in a separator, or
    // when it is an existing folder; e.g. "Temp\*.dll" to "Backup" copies each file to
    // Backup/<name>, while "a.txt" to "b.txt" copies to b.txt.
    const bool intoFolder = HasWildcards(source) || EndsWithSeparator(to) || DirectoryExists(to);
    // For a single target file only its parent folder has to exist.
    if (!EnsureFolder(intoFolder ? to : ExtractFilePath(to))) return false;

    bool all = true;
    for (const std::string& file : files) {
        const std::string target = intoFolder ? WithTrailingSlash(to) + ExtractFileName(file) : to;
        const Outcome outcome = CopyOne(file, target);
        // Cancel stops the whole copy at once with false; a skipped or failed file makes the
        // result false, but the remaining files are still tried.
        if (outcome == Outcome::Cancelled) return false;
        all = all && outcome == Outcome::Copied;
    }
    return all;
}

bool LocalFileOperations::Delete(const std::vector<std::string>& sources) {
    bool all = true;
    for (const std::string& source : sources) {
        const std::vector<std::string> files = MatchingFiles(source);
        // A source that matches no file makes the result false.
        all = all && !files.empty();
        for (const std::string& file : files) {
            if (trash_.MoveToTrash(file)) continue;
            std::error_code ec;
            // Removed permanently only when moving it to the trash fails; a removal error makes
            // the result false.
            fs::remove(file, ec);
            if (ec) all = false;
        }
    }
    return all;
}

}  // namespace vorn
