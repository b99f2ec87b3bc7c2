#include "transformer/page_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace transformer {
namespace {

namespace fs = std::filesystem;

// A path from UTF-8, whatever the system's narrow encoding.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A name beside the target that no other writer picks: the target's name,
// hidden, with a random part.
fs::path PartFileFor(const fs::path& target) {
  std::random_device random;
  const auto tag = std::to_string(random()) + std::to_string(random());
  return target.parent_path() / fs::path(u8"." + target.filename().u8string() + u8"." +
                                         std::u8string(tag.begin(), tag.end()) + u8".part");
}

// Why the last call of the C library failed, as the system says it.
std::string SystemReason(std::errc otherwise) {
  const int number = errno;
  return number != 0 ? std::error_code(number, std::generic_category()).message()
                     : std::make_error_code(otherwise).message();
}

}  // namespace

std::optional<std::string> WriteFileWhole(const std::string& utf8Path, std::string_view content) {
  const fs::path target = PathOf(utf8Path);
  if (target.filename().empty()) return std::make_error_code(std::errc::is_a_directory).message();
  const fs::path part = PartFileFor(target);
  {
    errno = 0;
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return SystemReason(std::errc::permission_denied);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) {
      const std::string reason = SystemReason(std::errc::io_error);
      std::error_code ignored;
      fs::remove(part, ignored);
      return reason;
    }
  }
  std::error_code error;
  fs::rename(part, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return error.message();
  }
  return std::nullopt;
}

}  // namespace transformer
