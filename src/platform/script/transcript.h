#pragma once
// The transcript: one line per event the user would have seen, written at
// once so that it survives an abort. Lines end in LF, as standard output does.

#include <ostream>
#include <string>
#include <string_view>

namespace ui::script {

// The text in double quotes with C escapes: \" \\ \n \r \t and three-digit
// octal for other control characters and for bytes that are not UTF-8.
// Valid UTF-8 stays as it is.
std::string Quoted(std::string_view text);

class Transcript final {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    void Write(std::string_view line);
    // A line could not be written; the reason as the system gave it.
    bool Failed() const { return failed_; }
    int FailureError() const { return failureError_; }

    // "| " and the text as it is; only characters that would break the line
    // (controls other than tab, bytes that are not UTF-8) are escaped.
    void WriteListing(std::string_view text);

private:
    std::ostream& out_;
    bool failed_ = false;
    int failureError_ = 0;
};

}  // namespace ui::script
