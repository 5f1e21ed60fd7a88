#pragma once
// A compact one-line picture of a data-file tree for comparisons in tests:
// name{entry#[v1|v2];entry$[v];sub{...}} where # marks number kind and $
// text kind.
#include <string>

#include "datafiles/RCMFile.h"

inline std::string dumpTree(const TRCMGroup& group) {
    std::string text = group._id + "{";
    for (const auto& entry : group._listaWpisow) {
        text += entry->_id + (entry->_type == RCM_NUMBER ? "#[" : "$[");
        for (std::size_t i = 0; i < entry->_value.size(); ++i) text += (i > 0 ? "|" : "") + entry->_value[i];
        text += "];";
    }
    for (const auto& sub : group._listaGrup) text += dumpTree(*sub);
    return text + "}";
}

inline TRCMFile rcmFromText(const std::string& text) {
    TRCMFile file;
    file.loadFromText(text);
    return file;
}
