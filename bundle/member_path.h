#pragma once
// Where a member goes. A stored "\" becomes "/" on the way to the file system; so does a
// "\" in the destination folder.
#include <string>

#include "member_header.h"

namespace vorn {

// The destination folder D: `directory` in "/" form, with a closing "/" unless it is empty.
std::string DestinationFolder(const std::string& directory);

// Raises EBundlePathError "Bundle member path leaves the destination folder: <stored path>"
// when the member's folder or name is absolute, holds a ".." part or a NUL byte: such a
// member could write or create folders outside D. "docs\a.txt" passes; "..\a.txt",
// "\etc\a" and "docs\..\..\a" do not.
void CheckMemberPath(const MemberHeader& header);

// The member's target relative to D: with `relativePaths`, its folder, a "/" and its name
// ("docs\" + "b.txt" -> "docs/b.txt"); without, its name alone.
std::string RelativeTarget(const MemberHeader& header, bool relativePaths);

// Creates `folder` ("/" form) with every missing folder above it. A closing "/" is dropped
// first; an empty path, an existing folder and a path that still ends with "/" need
// nothing. False when a folder cannot be created; what was created stays.
bool ForceDirectories(const std::string& folder);

}  // namespace vorn
