#include "fuzztarget.h"
#include "ui_controls/rtfroundtrip.h"

// The rich-text reader takes any bytes: a crash, a hang or memory out of proportion is a finding, and so is
// a document that does not come back identical when written and read again, as notes the user edits do.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzOne([](const QByteArray& bytes, const QString&) { return rtfRoundTripFinding(bytes); }, data, size);
}
