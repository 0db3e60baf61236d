#include "text/line_reader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "text/utf8.h"

namespace rtx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestSequence = 4;

// Where a piece of at most limit bytes of a longer line ends: before a
// UTF-8 character that would not fit whole.
std::size_t PieceEnd(std::string_view line, std::size_t limit) {
    for (std::size_t back = 1; back < kLongestSequence && back <= limit; ++back) {
        const std::size_t start = limit - back;
        if (utf8::ValidSequenceLength(line.substr(start)) > back) return start;
    }
    return limit;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

TextLine TakeLine(std::string_view& rest, std::size_t maxBytes) {
    const std::size_t cap = std::max(maxBytes, kLongestSequence);
    const std::size_t end = rest.find_first_of("\r\n");
    const std::size_t length = end == std::string_view::npos ? rest.size() : end;
    if (length > cap) {
        const std::size_t piece = PieceEnd(rest, cap);
        const TextLine line{rest.substr(0, piece), true};
        rest.remove_prefix(piece);
        return line;
    }
    const TextLine line{rest.substr(0, length), false};
    std::size_t next = length;
    if (next < rest.size()) next += rest.substr(next).starts_with("\r\n") ? 2 : 1;
    rest.remove_prefix(next);
    return line;
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t maxBytes) {
    if (!IsRegularFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(maxBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

LineReader::LineReader(const std::string& path) {
    if (!IsRegularFile(path)) return;
    file_.open(path, std::ios::binary);
    open_ = static_cast<bool>(file_);
    if (!open_) return;
    std::filebuf& buffer = *file_.rdbuf();
    for (char expected : kByteOrderMark) {
        const int c = buffer.sgetc();
        if (c == std::char_traits<char>::eof() || static_cast<char>(c) != expected) break;
        carried_ += static_cast<char>(buffer.sbumpc());
    }
    if (carried_ == kByteOrderMark) carried_.clear();
}

std::optional<std::string> LineReader::NextLine() {
    if (!open_) return std::nullopt;
    std::filebuf& buffer = *file_.rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    std::string bytes = std::exchange(carried_, {});
    if (bytes.empty() && buffer.sgetc() == kEnd) return std::nullopt;
    while (true) {
        if (bytes.size() > kMaxLineBytes) {
            const std::size_t piece = PieceEnd(bytes, kMaxLineBytes);
            carried_ = bytes.substr(piece);
            bytes.resize(piece);
            ending_ = Ending::Cut;
            break;
        }
        const int c = buffer.sbumpc();
        if (c == kEnd) {
            ending_ = Ending::FileEnd;
            break;
        }
        if (c == '\n' || c == '\r') {
            if (c == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
            ending_ = Ending::LineEnd;
            break;
        }
        bytes += static_cast<char>(c);
    }
    return utf8::DecodeWithFallback(bytes);
}

}  // namespace rtx
