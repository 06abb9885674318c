#include "ui/controls/rtfreader.h"

#include <QByteArray>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

// The rich-text reader takes any bytes; a crash, a hang or memory out of proportion is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument document;
    readRtf(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), document);
    return 0;
}
