// Mesa's driver keeps a few kilobytes for as long as it is loaded. Once it is unloaded, the leak checker finds nothing
// that points to them and blames the game. So under that checker no library is ever unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
