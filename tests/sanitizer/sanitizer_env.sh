# The sanitizer settings of every run of the sanitizer build: the test suite
# (tools/sanitize_test.sh) and the soak (tools/soak_autoplay.sh). Sourced
# with the repository's root as the current folder; a setting already in the
# environment is kept.
#
# Leak reports of the system's graphics and sound libraries are suppressed
# by tests/sanitizer/lsan.supp; driver modules stay loaded in this build
# (tests/sanitizer/KeepModulesLoaded.cpp) so those reports name them.
#
# intercept_tls_get_addr=0: the runtime's hook on __tls_get_addr guesses the
# bounds of a module's thread-local block from the 16 bytes before it when
# the block starts 16 bytes into a page, a layout of glibc 2.19 to 2.24. On
# today's glibc that block is an ordinary heap allocation, and those 16 bytes
# are its allocator header, so the guess now and then yields a range starting
# near address 0x1000. LeakSanitizer's tracer then faults scanning it at exit
# ("Tracer caught signal 11: addr=0x1188", in ScanRangeForPointers), the same
# way every run on a machine whose allocation layout puts the block there.
# Without the hook the block is still found through the thread's own
# pointers to it, as any heap block.
#
# LP_NUM_THREADS=0: Mesa's software rasteriser runs on the calling thread,
# so the tracer has no worker threads to stop.
#
# Should the tracer crash all the same, every test of the suite runs through
# tests/sanitizer/retry_tracer_crash.sh, which runs it again in that case
# alone.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0}
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
