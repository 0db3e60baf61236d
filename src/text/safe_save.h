#pragma once
// Saving without losing the old file: the new contents go into a temporary
// file in the target's folder, every write and the close are checked, and
// only then is the temporary file renamed over the target. A failed save
// removes the temporary file and leaves the target as it was; a target the
// user may not write is not replaced, as it could not be written. Appending
// checks its writes likewise and cuts the file back to its old length when
// one fails. Every writer of the program saves through these.

#include <functional>
#include <string>
#include <string_view>

namespace rtx {

enum class SaveResult { Saved, Failed };

// Where a writer callback puts its bytes; a failed write makes every later
// one fail too, so a writer need not check each.
class SaveSink {
public:
    virtual ~SaveSink() = default;
    virtual bool Write(std::string_view bytes) = 0;
};

// A writer returns false to give up the save (for instance when its input
// could not be read); the target then stays as it was.
using SaveWriter = std::function<bool(SaveSink&)>;

SaveResult SaveFile(const std::string& path, std::string_view bytes);
SaveResult SaveFile(const std::string& path, const SaveWriter& writer);

// Adds the bytes to the end of the file (made if missing).
SaveResult AppendFile(const std::string& path, std::string_view bytes);

}  // namespace rtx
