/*
 * Applies one key code from the input queue to a name field. It reports whether the key confirmed,
 * cancelled or edited the field.
 */
#include "screens/TextEntry.h"

#include "datafiles/TextUtils.h"
#include "services/KeyCodes.h"
#include "services/TextCodec.h"

namespace {
// Control characters (C0, Delete and C1) never stand in a name.
bool isControl(int code) {
    // Refuses 0x00–0x1F, Delete (0x7F) and 0x80–0x9F. A code of 0xA0 or above may be typed.
    return code < ' ' || (code >= 0x7F && code < 0xA0);
}
}  // namespace

TEntryKey typeIntoEntry(std::string& entry, int code, std::size_t maxChars,
                        const std::function<bool(int)>& refused) {
    if (code == KEY_ENTER) return TEntryKey::Ok;
    if (code == KEY_ESCAPE) return TEntryKey::Cancel;
    if (code == KEY_BACKSPACE) {
        entry = std::string(dropChars(entry, 0, 1));
    } else if (!isControl(code) && !refused(code) && utf8Length(entry) < maxChars) {
        // The limit counts UTF-8 characters, not bytes, so two-byte letters fill the field no
        // faster than plain ones.
        svc::appendUtf8(entry, char32_t(code));
    }
    return TEntryKey::Edited;
}
