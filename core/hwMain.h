#pragma once
// The entry point's body; main.cpp only calls it.
int hwMain();
