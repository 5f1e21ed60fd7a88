/*
 * Installs the game's fatal handler: a message box with the text, then program end with code 1.
 */
#include "datafiles/FatalError.h"
#include "services/Platform.h"

void installMessageBoxFatalHandler() {
    setFatalHandler([](const std::string& message) {
        svc::messageBox(message, false);
        svc::endProgram(1);
    });
}
