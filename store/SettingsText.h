#pragma once

#include <string>
#include <string_view>

// Text as it goes into and comes out of the settings file.

// text itself when it is valid UTF-8; otherwise it is taken as Latin-1, as the
// names in a file from the old Windows program are, and converted.
std::string ToUtf8(std::string_view text);

// UTF-8 text with every control character (line breaks included) replaced by a
// blank, so a stored value stays on its one line.
std::string OneLineText(std::string_view text);

// At most capacity - 1 bytes of UTF-8 text, cut before a whole character.
std::string CutToCapacity(std::string_view text, int capacity);

bool IsValidUtf8(std::string_view text);
