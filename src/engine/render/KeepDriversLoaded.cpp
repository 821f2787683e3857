// Mesa's driver keeps a few kilobytes for as long as it is loaded. Once it is unloaded, the leak checker finds nothing
// that points to them and blames the game. So under that checker no library is ever unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}

// The checker's own record of the driver's thread-local blocks is sometimes wrong, and reading the bogus range at exit
// kills it. What those blocks point to is held elsewhere too, so it need not read them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
