#pragma once
// Reading text line by line without ever holding more than one capped line:
// LF, CR LF and CR alone each end a line, a UTF-8 byte-order mark at the
// start is dropped, and a line longer than kMaxLineBytes comes in pieces of
// at most that many bytes (a UTF-8 character is never split), so no file,
// however large or odd, makes a reader hold or allocate more than that.

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

std::string_view WithoutByteOrderMark(std::string_view text);

struct TextLine {
    std::string_view text;  // without its line end
    bool cut = false;       // the line goes on in the next piece
};

// The next line of an in-memory text; rest moves past it and its line end.
// Call only while rest is not empty. maxBytes (at least 4, the longest UTF-8
// character) caps the line; a smaller cap than the default is for tests.
TextLine TakeLine(std::string_view& rest, std::size_t maxBytes = kMaxLineBytes);

// At most maxBytes from the start of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t maxBytes);

// A text file read line by line; lines are decoded to UTF-8 (bytes that are
// not valid UTF-8 taken as Windows-1252).
class LineReader final {
public:
    explicit LineReader(const std::string& path);

    // False when the path is no regular file or cannot be opened.
    bool IsOpen() const { return open_; }
    // The next line without its end, or nothing at the end of the file.
    std::optional<std::string> NextLine();
    // The last line returned goes on in the next one.
    bool LastLineCut() const { return ending_ == Ending::Cut; }
    // The last line returned ended with a line end (not with the file).
    bool LastLineEnded() const { return ending_ == Ending::LineEnd; }
    // A read failed (as opposed to the file's regular end).
    bool Failed() const { return file_.bad(); }

private:
    enum class Ending { LineEnd, Cut, FileEnd };

    std::ifstream file_;
    std::string carried_;  // bytes held back so that a cut never splits a character
    bool open_ = false;
    Ending ending_ = Ending::FileEnd;
};

}  // namespace rtx
