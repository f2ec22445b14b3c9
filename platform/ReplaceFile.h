#pragma once
// Writing a whole file so that it either holds the new bytes or keeps the old ones: the
// bytes go to "<path>.tmp" first and replace the file only once they are on disk.
#include <cstddef>
#include <string>

namespace platform {

// True when the file now holds the bytes. On failure the previous file is untouched, the
// temporary file is gone and error (when given) holds the errno of the failed step.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size, int* error = nullptr);

}  // namespace platform
