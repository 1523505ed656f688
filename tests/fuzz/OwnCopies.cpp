// A fuzzer carries its own copy of the decoders it reads with, built for coverage, beside the library's: the classes
// with virtual members then have their tables twice, which is meant.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=0";
}
