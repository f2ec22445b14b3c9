/*
 * Hands hwMain's result to the system as the exit code, 0 on both of its return paths.
 */
#include "core/hwMain.h"

int main() { return hwMain(); }
