// Linked only into sanitizer builds: dlclose does nothing, so the driver
// modules that Mesa and SDL load and unload stay mapped until the process
// ends. LeakSanitizer can then name the module of what they keep; once
// unloaded, their blocks show as leaks "from an unknown module" that no
// suppression can match. Our own code does not unload modules.
extern "C" int dlclose(void*) {
    return 0;
}
