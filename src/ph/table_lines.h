#pragma once
// The three constants tables of the pH window are text files read line by
// line. A line longer than the reader's cap is taken as its first piece and
// the rest is dropped, so that a long line never turns into a second, bogus
// entry.

#include <functional>
#include <string>
#include <string_view>

namespace rtx {

// Calls take(line) for every line of the file, without its line end; take
// returns false to stop. False when the file cannot be opened.
bool ForEachTableLine(const std::string& path, const std::function<bool(std::string_view)>& take);

// The field from the start of rest up to the next "," (or the end); rest
// moves past that ",".
std::string_view TakeTableField(std::string_view& rest);

// The number at the start of a table field, or 0 when it is unreadable or not
// finite: "4.76" and "4.76 V" read 4.76, "-3" reads -3, "x" reads 0.
double TableNumber(std::string_view field);

// A whole number at the start of a field (sign and digits); 0 when there is
// none. Values beyond the int range are held at its ends.
long TableWholeNumber(std::string_view field);

}  // namespace rtx
