#pragma once
// Why a script line could not be read or carried out: a German reason, or
// nothing when all went well.

#include <optional>
#include <string>

namespace ui::script {

using Failure = std::optional<std::string>;

}  // namespace ui::script
