#include "platform/script/transcript.h"

#include <cerrno>

#include "text/utf8.h"

namespace ui::script {

namespace {

enum class Quoting { InQuotes, Listing };

void AppendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

bool AppendNamedEscape(std::string& out, char c, Quoting quoting) {
    if (quoting == Quoting::Listing) return false;
    switch (c) {
        case '"':
            out += "\\\"";
            return true;
        case '\\':
            out += "\\\\";
            return true;
        case '\n':
            out += "\\n";
            return true;
        case '\r':
            out += "\\r";
            return true;
        case '\t':
            out += "\\t";
            return true;
        default:
            return false;
    }
}

std::string Escaped(std::string_view text, Quoting quoting) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8::ValidSequenceLength(text.substr(i));
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        if (AppendNamedEscape(out, static_cast<char>(byte), quoting)) continue;
        const bool control = byte < 0x20 || byte == 0x7F;
        const bool keptTab = byte == '\t' && quoting == Quoting::Listing;
        if (length == 0 || (control && !keptTab)) {
            AppendOctal(out, byte);
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace

std::string Quoted(std::string_view text) { return "\"" + Escaped(text, Quoting::InQuotes) + "\""; }

void Transcript::Write(std::string_view line) {
    if (failed_) return;
    errno = 0;
    out_ << line << '\n';
    out_.flush();
    if (out_) return;
    failed_ = true;
    failureError_ = errno;
}

void Transcript::WriteListing(std::string_view text) { Write("| " + Escaped(text, Quoting::Listing)); }

}  // namespace ui::script
