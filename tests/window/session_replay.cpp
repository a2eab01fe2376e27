// Replays a session file (session_script.h) through the whole editor in
// the in-memory host, and writes what the real window and its working
// folder must show at each checked moment:
//   OUTPUT/lineN-1.png, lineN-2.png  the frame at the `frame` step of line
//                                    N, a marker phase apart
//   OUTPUT/lineN.bytes               the file of the `saved` step of line N
// It first writes the session's symbol library into LIBRARY (which is what
// $LIBRARY stands for) and saves into a fresh folder OUTPUT/work. A saved
// font that does not hold the symbols its step names, a file that should
// be absent, or a session that does not end the program with status 0 is
// reported, with exit status 1.
//
// Usage: window_session_replay SESSION LIBRARY OUTPUT

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "host/png/png_file.h"
#include "session_fixture.h"
#include "session_script.h"

namespace morvetha::testing {
namespace {

namespace fs = std::filesystem;

// Longer than one phase of the blinking marker and shorter than two, so the
// second picture shows the other phase.
constexpr int kOtherPhaseMs = 300;

class ReplayHost : public MemoryHost {
 public:
  ReplayHost(std::vector<SessionStep> steps, fs::path output, std::vector<Pairs> library)
      : steps_(std::move(steps)), output_(std::move(output)), library_(std::move(library)) {}

  // Takes the session's next steps whenever the editor has used up the
  // keys typed so far: it is then waiting, with the frame shown.
  HostKey WaitKey(int timeout_ms) override {
    while (ScriptDone() && (second_frame_line_ != 0 || next_ < steps_.size())) {
      if (second_frame_line_ != 0) {
        WriteFrame(second_frame_line_, 2);
        second_frame_line_ = 0;
      } else {
        Run(steps_[next_++]);
      }
    }
    return MemoryHost::WaitKey(timeout_ms);
  }

  bool Finished() const { return next_ == steps_.size() && second_frame_line_ == 0 && ScriptDone(); }

 private:
  void Run(const SessionStep& step) {
    switch (step.kind) {
      case SessionStep::Kind::Type:
        Type(step.text);
        break;
      case SessionStep::Kind::Key:
        for (const HostKey& key : step.keys) {
          if (key.kind == HostKey::Kind::Extended) {
            Press(key.code);
          } else {
            Char(key.code);
          }
        }
        break;
      case SessionStep::Kind::Frame:
        WriteFrame(step.line, 1);
        Idle(kOtherPhaseMs);
        second_frame_line_ = step.line;
        break;
      case SessionStep::Kind::Saved:
        CheckSaved(step);
        break;
      case SessionStep::Kind::Absent:
        if (fs::exists(fs::symlink_status(step.text))) Fail(step, step.text + " exists");
        break;
    }
  }

  void WriteFrame(int line, int picture) {
    RgbImage image{Width(), Height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(Width()) * Height() * 3);
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        const Rgb colour = ShownColour(x, y);
        image.rgb.insert(image.rgb.end(), {colour.r, colour.g, colour.b});
      }
    }
    WritePng(output_ / ("line" + std::to_string(line) + "-" + std::to_string(picture) + ".png"), image);
  }

  void CheckSaved(const SessionStep& step) {
    if (!fs::is_regular_file(step.text)) Fail(step, "no file " + step.text);
    const std::string bytes = ReadBytes(step.text);
    const std::string mismatch = FontMismatch(bytes, step.symbols, library_);
    if (!mismatch.empty()) Fail(step, step.text + ": " + mismatch);
    WriteBytes(output_ / ("line" + std::to_string(step.line) + ".bytes"), bytes);
  }

  [[noreturn]] static void Fail(const SessionStep& step, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(step.line) + ": " + what);
  }

  std::vector<SessionStep> steps_;
  std::size_t next_ = 0;
  int second_frame_line_ = 0;
  fs::path output_;
  std::vector<Pairs> library_;
};

int Replay(const fs::path& session, const std::string& library, const fs::path& output) {
  const std::vector<Pairs> symbols = SessionSymbols();
  fs::create_directories(library);
  WriteLibrary(library, symbols);

  const fs::path work = fs::absolute(output) / "work";
  fs::remove_all(work);
  fs::create_directories(work);
  ReplayHost host(ReadSession(session, library), fs::absolute(output), symbols);
  fs::current_path(work);
  int status = -1;
  try {
    status = RunProgram(host);
  } catch (const ScriptExhausted&) {
    throw std::runtime_error("the session ends before the program does");
  }
  if (status != 0) throw std::runtime_error("exit status " + std::to_string(status) + ", not 0");
  if (!host.Finished()) throw std::runtime_error("the program ended before the session did");
  return 0;
}

}  // namespace
}  // namespace morvetha::testing

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SESSION LIBRARY OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    return morvetha::testing::Replay(argv[1], argv[2], argv[3]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", argv[1], failure.what());
    return 1;
  }
}
