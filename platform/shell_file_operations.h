#pragma once
// Copying and deleting files as the desktop's file manager does: with patterns, with
// questions before a copy replaces or creates anything, and with deleted files kept in the
// trash. Paths are taken as the system writes them ("\" counts as "/"). A pattern has "*"
// or "?" in its file-name part and matches files only, never folders.
#include <string>
#include <vector>

namespace vorn {

class ShellFileOperations {
  public:
    virtual ~ShellFileOperations() = default;

    // Copies the file `source` to the file `dest`, or into the folder `dest` under its own
    // name when `dest` is an existing folder or ends with a separator; a pattern copies
    // every file it matches into the folder `dest`. Asks Yes / No / Cancel before it
    // replaces an existing file (No skips that file) and before it creates a missing
    // destination folder. True only when every file was copied: a missing source, a
    // pattern that matches nothing, a No or a Cancel, or any copy error gives false.
    // A replaced file is swapped in whole: it is never left half written.
    virtual bool Copy(const std::string& source, const std::string& dest) = 0;

    // Deletes every file that the paths and patterns in `sources` name, without questions:
    // into the trash, or for good where the trash cannot take a file. True only when every
    // source named at least one file and every such file is gone.
    virtual bool Delete(const std::vector<std::string>& sources) = 0;
};

}  // namespace vorn
