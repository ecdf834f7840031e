#pragma once

#include <QString>

namespace helptext {

// The text the help window starts with: paragraphs separated by an empty line.
QString text();

} // namespace helptext
