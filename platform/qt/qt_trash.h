#pragma once
// The freedesktop trash through Qt: a file goes to $XDG_DATA_HOME/Trash (or the trash of its
// own mount when it lies elsewhere). Needs no window; usable before the application object.
#include "trash.h"

namespace vorn {

class QtTrash : public Trash {
  public:
    bool MoveToTrash(const std::string& path) override;
};

}  // namespace vorn
