#pragma once
// Arbitrary bytes as .gui text (tokens, declarations, entries, the nested
// menus of a bar and the value readers) and as a bitmap font file. Shared by
// the fuzz targets and their replay tests; "" when every property held.
#include <string>
#include <string_view>

std::string exerciseGuiText(std::string_view bytes);
std::string exerciseBitmapFont(std::string_view bytes);
