#pragma once
// A message box the biochemistry commands show: its text, its title, and
// whether it is a plain result, a warning or an error (the command ends).

#include <string>

namespace rtx {

enum class BioSeverity { Plain, Warning, Error };

struct BioMessage {
    std::string text;
    std::string title;
    BioSeverity severity = BioSeverity::Error;

    bool operator==(const BioMessage&) const = default;
};

}  // namespace rtx
