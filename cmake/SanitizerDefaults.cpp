// Linked into every program of a sanitizer build.
extern "C" {

// Mesa unloads its driver before LeakSanitizer looks, which makes all that the driver holds look lost.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
