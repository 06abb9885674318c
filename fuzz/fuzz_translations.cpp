/*
 * libFuzzer entry point that passes each input to readTranslationInput through fuzzOne.
 */
#include "fuzztarget.h"

// fuzzOne gives the reader its own scratch folder and puts the language settings back after each
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzzOne(&readTranslationInput, data, size); }
