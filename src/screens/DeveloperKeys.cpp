/*
 * Reports whether any of three spellings of the cheats file exists as a regular file.
 */
#include "screens/DeveloperKeys.h"

#include "services/Files.h"

bool developerKeysOn() {
    for (const char* name : {"cheats.txt", "Cheats.txt", "CHEATS.txt"})
        if (svc::fileType(name) == svc::FILE_REGULAR) return true;
    return false;
}
