#pragma once

#include <cstdio>

namespace tessaly::diagnostics {

// The two lines on standard output that frame the group check of a load,
// written by the editor and by tessaly-cli alike.
inline constexpr char checkingLine[] = "***************** CHECKING ***********************";
inline constexpr char checkedLine[] = "***************** CHECKED ************************";

// Flushed at once, so the line keeps its place among other output.
inline void writeLine(const char *line, std::FILE *out = stdout)
{
    std::fputs(line, out);
    std::fputc('\n', out);
    std::fflush(out);
}

}  // namespace tessaly::diagnostics
