#pragma once

#include <QString>

namespace pinvale {

// The paragraphs of the help page, numbered, as plain text.
QString helpText();

} // namespace pinvale
