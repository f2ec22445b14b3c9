#pragma once
// Engine free functions: random numbers, clocks, settings file, bounded copy.
#include <cstddef>
#include <cstdint>

int qevRandom(int n);
void qevSeedRandom(uint32_t seed);

// Persistent clock: whole seconds since the save container's base time.
int qevElapsedSeconds();
void qevAdjustBaseTime(int seconds);
int64_t qevGetBaseTime();
void qevSetBaseTime(int64_t baseTime);

uint32_t qevGetTicks();
uint32_t qevGetTicksAfter(uint32_t ms);
void qevSleep(uint32_t ms);

int qevTimeNow();
float qevUtcHourOfDay();
float qevLocalHourOfDay();
float qevLocalStandardHourOfDay();
int qevUtcDayOfYear();
int qevLocalDayOfYear();
int qevLocalYear();

bool qevIsLeftButtonDown();

void qevGetExeFolder(char* buffer, size_t size);

int qevReadIniInt(const char* key, int defaultValue, const char* fileName);
void qevReadIniString(char* out, size_t size, const char* key, const char* defaultValue, const char* fileName);

// Copies at most n characters; dest holds n + 1 and is always terminated.
void qevStrCopyN(char* dest, const char* source, size_t n);
