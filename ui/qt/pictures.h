#pragma once
// The updater's own pictures, drawn in code so that no image file has to travel with it:
// the About dialog's banner and the small logo that links to the project's page.
#include <QPixmap>

namespace vorn {

// The banner at `width` x `height`: a dark sky over hills with the program's name.
QPixmap DrawBanner(int width, int height);

// The program's icon at `size` x `size`: the mark on a navy-to-teal tile.
QPixmap DrawIcon(int size);

// The logo at its own size: a badge with the program's mark and name.
QPixmap DrawLogo();

}  // namespace vorn
