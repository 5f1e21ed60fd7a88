/*
 * Resolves a GUI text reference by dropping its brackets, splitting the rest at "|" into a path
 * and a line number, and reading that line from the table loaded from the path.
 */
#include "datafiles/GuiTextRef.h"

#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "services/TextConvert.h"

std::string txtReference(std::string_view reference) {
    std::vector<std::string> parts = splitTokens(dropChars(reference, 1, 1), "|");
    std::string path = parts.empty() ? "" : parts[0];
    int line = parts.size() < 2 ? 0 : svc::toInt(parts[1]);
    return txtLine(loadTxtFile(path), line);
}
