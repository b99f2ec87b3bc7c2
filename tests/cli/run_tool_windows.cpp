// RunTool on Windows: the child started by CreateProcessW, with a UTF-16
// command line and environment block, its standard handles on pipes.
#include "run_tool.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace transformer::cli::test {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// UTF-8 to UTF-16, with a surrogate's three bytes taken as that surrogate;
// nothing for any other text that is not UTF-8.
std::optional<std::wstring> Utf16(std::string_view text) {
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // by length: no overlong form
  std::wstring wide;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (byte(i + k) & 0x3F);
    }
    if (c < kLeast[length] || c > 0x10FFFF) return std::nullopt;
    if (c < 0x10000) {
      wide += static_cast<wchar_t>(c);
    } else {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    i += length;
  }
  return wide;
}

// One argument of a command line, written so that CommandLineToArgvW and the C
// library read it back unchanged: in quotes when it is empty or holds white
// space or a quote; inside the quotes a quote is escaped with a backslash, and
// the backslashes just before it, or before the closing quote, are doubled.
void AppendArgument(std::wstring& line, const std::wstring& argument) {
  line += L' ';
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    line += c;
    backslashes = 0;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

// The variables without which a Windows program may not start (the system's
// folders, the search path, the place for temporary files).
constexpr const wchar_t* kSystemVariables[] = {L"SYSTEMROOT", L"SYSTEMDRIVE", L"WINDIR", L"PATH",
                                               L"PATHEXT",    L"COMSPEC",     L"TEMP",   L"TMP"};

// The child's environment block: the given entries, then each system variable
// that they lack, as this process has it.
std::optional<std::wstring> EnvironmentBlock(const std::vector<std::string>& environment) {
  std::wstring block;
  std::vector<std::wstring> names;
  for (const std::string& entry : environment) {
    const std::optional<std::wstring> wide = Utf16(entry);
    if (!wide) return std::nullopt;
    names.push_back(wide->substr(0, wide->find(L'=')));
    block += *wide + L'\0';
  }
  for (const wchar_t* name : kSystemVariables) {
    bool given = false;
    for (const std::wstring& n : names) given = given || _wcsicmp(n.c_str(), name) == 0;
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (given || size == 0) continue;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    block += name + (L'=' + value) + L'\0';
  }
  // The block ends with an empty entry; an empty block is two zeros all the same.
  block += L'\0';
  if (block.size() == 1) block += L'\0';
  return block;
}

// A pipe whose one end the child inherits as a standard handle.
struct Pipe {
  Handle ours, childs;
};

std::optional<Pipe> ChildPipe(bool childReads) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE read, write;
  if (!CreatePipe(&read, &write, &inheritable, 0)) return std::nullopt;
  Pipe pipe{Handle(childReads ? write : read), Handle(childReads ? read : write)};
  if (!SetHandleInformation(pipe.ours.get(), HANDLE_FLAG_INHERIT, 0)) return std::nullopt;
  return pipe;
}

std::string ReadAll(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD n;
  // Until the child's end is closed (ERROR_BROKEN_PIPE).
  while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr)) text.append(buffer, n);
  return text;
}

void WriteAll(Handle pipe, const std::string& input) {
  for (std::size_t done = 0; done < input.size();) {
    DWORD n;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - done, 1 << 16));
    if (!WriteFile(pipe.get(), input.data() + done, chunk, &n, nullptr)) return;
    done += n;
  }
}  // closing the pipe ends the child's input

// What became of one start of the child: whether it started (and, when not,
// the system's error code), and how it ended (an exit status, or the status
// of the exception that ended it).
struct Start {
  ToolRun run;
  bool started = false;
  DWORD startError = 0;
  bool crashed = false;
  DWORD crashStatus = 0;
};

Start RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& input) {
  Start start;
  ToolRun& run = start.run;
  const std::optional<std::wstring> path = Utf16(program);
  const std::optional<std::wstring> block = EnvironmentBlock(environment);
  if (!path || !block) return start;
  std::wstring commandLine = L'"' + *path + L'"';
  for (const std::string& argument : arguments) {
    const std::optional<std::wstring> wide = Utf16(argument);
    if (!wide) {
      run.err = "RunTool: no Windows command line can hold this argument";
      return start;
    }
    AppendArgument(commandLine, *wide);
  }

  std::optional<Pipe> in = ChildPipe(true), out = ChildPipe(false), err = ChildPipe(false);
  if (!in || !out || !err) return start;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in->childs.get();
  startup.hStdOutput = out->childs.get();
  startup.hStdError = err->childs.get();
  PROCESS_INFORMATION process{};
  // The child inherits every inheritable handle: the tests start one child at a
  // time, so none belongs to another child.
  const BOOL started = CreateProcessW(
      path->c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
      const_cast<wchar_t*>(block->c_str()), nullptr, &startup, &process);
  // Only the child holds its ends now, so reading stops when it has done.
  in->childs.reset();
  out->childs.reset();
  err->childs.reset();
  if (!started) {
    start.startError = GetLastError();
    return start;
  }
  start.started = true;
  const Handle child(process.hProcess), thread(process.hThread);

  // Both outputs are read at once and the input written meanwhile, so that
  // no pipe fills up while the child waits on another.
  std::thread writer(WriteAll, std::move(in->ours), std::cref(input));
  std::thread errorReader([&run, &err] { run.err = ReadAll(err->ours.get()); });
  run.out = ReadAll(out->ours.get());
  errorReader.join();
  writer.join();

  DWORD code = 0;
  if (WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(child.get(), &code))
    return start;
  // An exception that ended the child leaves its status there (0xC0000005 and
  // the like): not an exit.
  start.crashed = code >= 0xC0000000u;
  start.crashStatus = code;
  run.exitCode = start.crashed ? -1 : static_cast<int>(code);
  return start;
}

// Says what happened to a child that did not give an exit status: on the
// test's own standard error, and (when the run fails with it) at the end of
// the child's.
void Tell(ToolRun* run, const char* what, unsigned long code, const char* format) {
  char line[160];
  std::snprintf(line, sizeof line, format, what, code);
  std::fprintf(stderr, "%s\n", line);
  if (run) run->err += std::string(line) + '\n';
}

}  // namespace

// A child that did not start at all (seen once in a few thousand starts under
// Wine) is started once more; one that crashed is a failure as it stands,
// never tried again.
ToolRun RunTool(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::string& input) {
  Start start = RunProgram(TRANSFORMER_CALC, arguments, environment, input);
  if (!start.started && start.startError != 0) {
    Tell(nullptr, "the child did not start", start.startError,
         "RunTool: %s (error %lu); starting it once more");
    start = RunProgram(TRANSFORMER_CALC, arguments, environment, input);
    if (!start.started && start.startError != 0)
      Tell(&start.run, "the child did not start again", start.startError,
           "RunTool: %s (error %lu)");
  }
  if (start.crashed)
    Tell(&start.run, "the child ended by an exception", start.crashStatus,
         "RunTool: %s, status 0x%08lX");
  return start.run;
}

bool CanBeAnArgument(const std::string& text) { return Utf16(text).has_value(); }

bool RussianLocaleAvailable() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {}, separator[8] = {};
  return GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0 &&
         std::wstring_view(name).substr(0, 3) == L"ru-" &&
         GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0 &&
         std::wstring_view(separator) == L",";
}

const char* const kNoRussianLocale =
    "the user's locale here is not Russian, and on Windows no environment gives a program "
    "another one (the cli_russian_user test runs these cases with a Russian user)";

bool RussianWindows() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN; }

}  // namespace transformer::cli::test
