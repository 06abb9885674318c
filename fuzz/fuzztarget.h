#pragma once

#include "support/readerinputs.h"

#include <cstddef>
#include <cstdint>

// Feeds one libFuzzer input to a reader in a scratch folder of its own, and aborts, so that libFuzzer keeps the
// input, when the reader reports a finding. The languages and translation tables are put back afterwards.
int fuzzOne(ReaderInput read, const uint8_t* data, size_t size);
