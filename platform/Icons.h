#pragma once

#include <QIcon>

namespace icons {

// The program's icon from its pre-rendered sizes in the resources. Each size
// is decoded when something first draws it: QIcon::addFile decodes every
// file at once, eight images at every start that most platforms never draw.
QIcon windowIcon();

} // namespace icons
