#pragma once
// The user's trash, where deleted files go so that they can be restored.
#include <string>

namespace vorn {

class Trash {
  public:
    virtual ~Trash() = default;

    // Moves the file or folder at `path` (as the system writes it: "\" counts as "/") into
    // the trash. False when it could not be moved; it is then where it was.
    virtual bool MoveToTrash(const std::string& path) = 0;
};

}  // namespace vorn
