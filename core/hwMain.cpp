// Entry point body; lives in the library so tests can drive it.
int hwMain() { return 0; }
