#pragma once
// The table fuzz targets write each input to a file of their own (in memory),
// so that the readers run exactly as the commands run them: from a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::string& TableFile() {
    static const std::string path = "/dev/shm/rtx_fuzz_table_" + std::to_string(::getpid()) + ".dat";
    return path;
}

inline const std::string& WriteTableFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(TableFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return TableFile();
}

}  // namespace fuzz
