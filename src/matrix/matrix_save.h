#pragma once
// The one place where the matrix files and their TeX exports reach the disk.
// The new contents go to a temporary file beside the target, which replaces
// the target only when every write and the close succeeded; otherwise the
// old file stays as it was.

#include <string>
#include <string_view>

namespace rtx {

enum class MatrixSaveResult { Saved, Failed };

MatrixSaveResult SaveMatrixText(const std::string& path, std::string_view bytes);

}  // namespace rtx
