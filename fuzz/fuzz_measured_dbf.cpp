// Any bytes as a dBase table, from memory and from a file: the same whole
// table or the same refusal, never a read beyond the file.

#include "measured_file_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rtx::ImportResult fromBytes =
        rtx::ImportDbaseBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::CheckMeasuredRead(fromBytes);
    const rtx::ImportResult fromFile = rtx::ImportDbaseFile(fuzz::WriteTableFile(data, size));
    fuzz::Require(fromFile.status == fromBytes.status && fromFile.contents.x == fromBytes.contents.x &&
                  fromFile.contents.y == fromBytes.contents.y);
    return 0;
}
