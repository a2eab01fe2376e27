// A long seeded stream of keys through the whole editor on the in-memory
// host: after every key the editor's position and assignments must stay in
// their ranges and agree with a model the test keeps, and every save must
// write the bytes that the model's own font image gives, or fail the way
// the model says and keep everything.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "hostile/font_model.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using testing::Pairs;
using testing::ReadBytes;
using testing::ScratchFolder;

// Keys come at once, so no blink phase costs clock time; the hook sees the
// program between keys.
class ObservedHost : public MemoryHost {
 public:
  std::function<void()> beforeWait;
  HostKey WaitKey(int timeout_ms) override {
    if (beforeWait) beforeWait();
    return MemoryHost::WaitKey(timeout_ms);
  }
};

// The libraries the parts of the stream run on.
enum class SoakLibraryKind { Mixed, Empty, FullIndex };

// Mixed: 57 symbols over six symbol pages (the last shows 58 to 60, beyond the
// library): eight of 500 pairs, so that some saves reach the image's limit;
// one of 501, which the reader refuses; one without pairs; one at the
// 16-bit limits; the rest short strokes with a pen-up marker.
std::vector<Pairs> MixedLibrary() {
  std::vector<Pairs> symbols;
  for (int k = 1; k <= 57; ++k) {
    Pairs pairs;
    if (k == 5) {
    } else if (k == 11) {
      pairs = {{-32768, -32768}, {32767, 32767}, {-64, 0}, {32767, -32768}, {-32768, 32767}};
    } else if (k == 13 || k % 7 == 0) {
      const int count = k == 13 ? 501 : 500;
      for (int j = 1; j <= count; ++j) pairs.emplace_back(static_cast<std::int16_t>(j % 16 - 8), static_cast<std::int16_t>(j % 5 + k));
    } else {
      for (int j = 1; j <= 1 + k % 9; ++j) {
        pairs.emplace_back(j == 3 ? std::pair<std::int16_t, std::int16_t>{-64, 0}
                                  : std::pair<std::int16_t, std::int16_t>{static_cast<std::int16_t>(k - 30), static_cast<std::int16_t>(j * 3 - 9)});
      }
    }
    symbols.push_back(pairs);
  }
  return symbols;
}

// Empty: no symbol, one symbol page; every assigned code is saved with no
// pairs. FullIndex: 2,001 records, so the index is full, 201 symbol pages
// of which the last shows only numbers beyond it.
std::vector<Pairs> SoakLibrary(SoakLibraryKind kind) {
  if (kind == SoakLibraryKind::Mixed) return MixedLibrary();
  std::vector<Pairs> symbols;
  if (kind == SoakLibraryKind::FullIndex) {
    for (int k = 1; k <= 2001; ++k) {
      Pairs pairs;
      for (int j = 1; j <= k % 5; ++j) pairs.emplace_back(static_cast<std::int16_t>(k % 97 - 48), static_cast<std::int16_t>(j));
      symbols.push_back(pairs);
    }
  }
  return symbols;
}

// The dispatch table's codes for the keys a user presses, and the typed
// characters that have the same codes.
constexpr std::array<std::uint8_t, 22> kActingCodes = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71,
                                                      72, 73, 75, 77, 79, 80, 81, 72, 75, 77, 80};

bool IsActing(std::uint8_t code) {
  return code == 31 || (code >= 59 && code <= 68) || code == 71 || code == 72 || code == 73 || code == 75 ||
         code == 77 || code == 79 || code == 80 || code == 81;
}

// What the sessions share: the counts, and the bytes each font file in the
// save folder must hold.
struct SoakCounts {
  std::map<std::string, std::string> files;
  long keys = 0;
  int saves = 0;
  int limits = 0;
  int failedWrites = 0;
  int redos = 0;
};

// One run of the editor from the directory prompt to Ctrl-C.
class SoakSession {
 public:
  SoakSession(std::uint32_t seed, long keys, const std::vector<Pairs>& library, const ScratchFolder& libraryFolder,
              const ScratchFolder& saveFolder, SoakCounts& counts)
      : random_(seed), keysLeft_(keys), model_(library), saveFolder_(saveFolder), counts_(counts),
        program_(std::make_unique<Program>(host_)) {
    host_.Type(libraryFolder.Directory()).Enter();
    host_.beforeWait = [this] { BeforeWait(); };
  }

  // Runs the session; returns the first rule broken, or "".
  std::string Run() {
    int status = 0;
    try {
      status = RunProgram(*program_);
    } catch (const ScriptExhausted&) {
      Fail("the program waited for a key the session did not expect");
    }
    if (fault_.empty() && status != 0) fault_ = "exit status " + std::to_string(status);
    if (fault_.empty() && phase_ != Phase::Ending) fault_ = "the program ended before Ctrl-C";
    if (fault_.empty() && !host_.ScriptDone()) fault_ = "keys left after the stop report";
    // Every key was there when it was awaited: no blink phase ran out.
    if (fault_.empty() && host_.NowMs() != 0) fault_ = "the clock moved " + std::to_string(host_.NowMs()) + " ms";
    return fault_;
  }

 private:
  enum class Phase { Starting, Keys, SaveRunning, SaveFailed, Ending };

  // The first fault ends the session: once the keys run out the window
  // closes.
  void Fail(const std::string& what) {
    if (fault_.empty()) fault_ = "after " + std::to_string(counts_.keys) + " keys: " + what;
    host_.closeWhenDone = true;
  }

  void BeforeWait() {
    if (!fault_.empty() || phase_ == Phase::Ending) return;
    CheckRanges();
    if (!host_.ScriptDone()) return;  // inside a typed line
    switch (phase_) {
      case Phase::Starting:
        phase_ = Phase::Keys;
        break;
      case Phase::Keys:
        CheckModel();
        break;
      case Phase::SaveRunning:
        FinishSave();
        break;
      case Phase::SaveFailed:
        // The key that dismissed the message must have done nothing.
        CheckModel();
        phase_ = Phase::Keys;
        break;
      case Phase::Ending:
        return;
    }
    if (phase_ != Phase::Keys || !fault_.empty()) return;
    if (keysLeft_-- <= 0) {
      phase_ = Phase::Ending;
      host_.CtrlC().Char('x');
      return;
    }
    NextKey();
  }

  void CheckRanges() {
    const EditorState& e = program_->editor;
    const int pages = program_->symbols.SymbolCount / 10 + 1;
    if (e.CodePage < 1 || e.CodePage > 22) Fail("CodePage " + std::to_string(e.CodePage));
    if (e.SymbolPage < 1 || e.SymbolPage > pages) Fail("SymbolPage " + std::to_string(e.SymbolPage));
    if (e.CursorSlot < 1 || e.CursorSlot > 10) Fail("CursorSlot " + std::to_string(e.CursorSlot));
    if (e.CurrentCode < 33 || e.CurrentCode > 247) Fail("CurrentCode " + std::to_string(e.CurrentCode));
    for (int code = 248; code <= 255; ++code) {
      if (e.AssignmentTable[static_cast<std::size_t>(code)] != 0) Fail("code " + std::to_string(code) + " assigned");
    }
  }

  // The pass has begun: the program's position is the model's after its
  // pull-back on code page 22.
  void CheckModel() {
    const EditorState& e = program_->editor;
    model_.editor.BeginPass();
    if (e.CodePage != model_.editor.codePage || e.SymbolPage != model_.editor.symbolPage ||
        e.CursorSlot != model_.editor.cursorSlot) {
      Fail("position " + std::to_string(e.CodePage) + "/" + std::to_string(e.SymbolPage) + "/" +
           std::to_string(e.CursorSlot) + ", model " + std::to_string(model_.editor.codePage) + "/" +
           std::to_string(model_.editor.symbolPage) + "/" + std::to_string(model_.editor.cursorSlot));
    }
    if (!std::equal(e.AssignmentTable.begin() + 33, e.AssignmentTable.end(), model_.editor.assignments.begin() + 33)) {
      Fail("assignments differ from the model");
    }
    if (counts_.keys % 4096 == 0) CheckCodePanelText();
  }

  // The number line of each slot on screen shows the model's assignment.
  void CheckCodePanelText() {
    const int codeBase = model_.editor.codePage * 10 + 22;
    for (int slot = 1; slot <= 10; ++slot) {
      const int row = (slot - 1) / 2 * 4 + 6;
      const int column = slot % 2 == 1 ? 1 : 18;
      const std::string expected = "[" + NumberText(model_.editor.assignments[static_cast<std::size_t>(codeBase + slot)]) + "]";
      std::string shown;
      for (int c = 0; c < static_cast<int>(expected.size()); ++c) {
        shown += static_cast<char>(program_->screen.TextCell(row, column + c));
      }
      if (shown != expected) Fail("slot " + std::to_string(slot) + " shows " + shown + ", model " + expected);
    }
  }

  // Every font saved so far holds the bytes of its last good save: a failed
  // save leaves an existing file as it was.
  void CheckFiles() {
    for (const auto& [name, bytes] : counts_.files) {
      if (ReadBytes(name) != bytes) Fail(name + " differs from the model");
    }
  }

  std::uint8_t Pick(std::initializer_list<std::uint8_t> codes) {
    return *(codes.begin() + std::uniform_int_distribution<std::size_t>(0, codes.size() - 1)(random_));
  }

  void NextKey() {
    ++counts_.keys;
    const int roll = std::uniform_int_distribution<int>(0, 9999)(random_);
    std::uint8_t code = 0;
    bool typed = false;
    if (roll < 5) {
      StartSave();
      return;
    } else if (roll < 3000) {
      code = static_cast<std::uint8_t>(59 + std::uniform_int_distribution<int>(0, 9)(random_));  // F1..F10
    } else if (roll < 6000) {
      code = Pick({72, 75, 77, 80});  // the arrows
    } else if (roll < 7200) {
      code = Pick({71, 79});  // Home, End
    } else if (roll < 7600) {
      code = Pick({73, 81});  // PgUp, PgDn
    } else if (roll < 8800) {
      code = kActingCodes[std::uniform_int_distribution<std::size_t>(0, kActingCodes.size() - 1)(random_)];
      typed = true;
    } else if (roll < 9700) {
      // A typed character that is no key: letters, digits, Enter, Esc,
      // Backspace, the upper half of the character set.
      do {
        code = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random_));
      } while (code == 3 || IsActing(code));
      typed = true;
    } else {
      // An extended key the editor does not know (Insert, Delete, Alt-A...).
      do {
        code = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random_));
      } while (code == 3 || IsActing(code));
    }
    if (typed) {
      host_.Char(code);
    } else {
      host_.Press(code);
    }
    model_.editor.Act(code, program_->symbols.SymbolCount);
  }

  // Alt-S (the key or the typed control character 31) and a name: one of
  // a few files, so that saves replace each other, and a save at the
  // image's limit may aim at a font saved before. In turn among them: a
  // line the prompt refuses first, a folder that does not exist, an empty
  // name, a wildcard, and the save folder's own name.
  void StartSave() {
    ++counts_.saves;
    if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
      host_.Press(MemoryHost::kAltS);
    } else {
      host_.Char(31);
    }
    const int kind = saveTurn_++ % 10;
    std::string name =
        saveFolder_.Directory() + "FONT" + std::to_string(std::uniform_int_distribution<int>(0, 3)(random_)) + ".FNT";
    if (kind == 0) {
      ++counts_.redos;
      host_.Type(saveFolder_.Directory() + "A,B").Enter();  // "Redo from start", then asked again
    }
    bool writable = true;
    if (kind == 1) {
      name = saveFolder_.Directory() + "missing/FONT.FNT";
      expectedMessage_ = "Path not found";
      writable = false;
    } else if (kind == 2) {
      name = "";
      expectedMessage_ = "Bad file name or number";
      writable = false;
    } else if (kind == 3) {
      name = saveFolder_.Directory() + "F*.FNT";
      expectedMessage_ = "Bad file name";
      writable = false;
    } else if (kind == 4) {
      name = saveFolder_.path().string();
      expectedMessage_ = "Path/File access error";
      writable = false;
    }
    host_.Type(name).Enter();
    savedName_ = name;
    beepsBefore_ = host_.beeps;
    const FontModel::Save save = model_.SaveImage();
    expectedBytes_ = save.fileBytes;
    if (!save.complete) {
      expectedMessage_ = "Insufficient memory";
      ++counts_.limits;
    } else if (writable) {
      expectedMessage_.clear();
    } else {
      ++counts_.failedWrites;
    }
    expectFailure_ = !save.complete || !writable;
    phase_ = Phase::SaveRunning;
  }

  void FinishSave() {
    const bool beeped = host_.beeps == beepsBefore_ + 1;
    if (!expectFailure_) {
      if (host_.beeps != beepsBefore_) Fail("a good save beeped");
      counts_.files[savedName_] = expectedBytes_;
      CheckFiles();
      phase_ = Phase::Keys;
      return;
    }
    CheckFiles();
    if (!beeped) Fail("a failed save did not beep once");
    std::string row25;
    for (int column = 1; column <= 80; ++column) row25 += static_cast<char>(program_->screen.TextCell(25, column));
    if (!expectedMessage_.empty() && row25.rfind(expectedMessage_, 0) != 0) {
      Fail("row 25 shows \"" + row25 + "\", not \"" + expectedMessage_ + "\"");
    }
    if (savedName_.find("missing/") != std::string::npos && std::filesystem::exists(saveFolder_.path() / "missing")) {
      Fail("a folder appeared");
    }
    // The key that dismisses the message would act if it reached the
    // editor; the model does not move.
    host_.Press(Pick({MemoryHost::kPgDn, MemoryHost::kF1, MemoryHost::kEnd, MemoryHost::kDown}));
    phase_ = Phase::SaveFailed;
  }

  std::mt19937 random_;
  long keysLeft_;
  FontModel model_;
  const ScratchFolder& saveFolder_;
  SoakCounts& counts_;
  ObservedHost host_;
  std::unique_ptr<Program> program_;
  Phase phase_ = Phase::Starting;
  std::string fault_;
  std::string savedName_;
  std::string expectedBytes_;
  std::string expectedMessage_;
  bool expectFailure_ = false;
  int beepsBefore_ = 0;
  int saveTurn_ = 0;
};

// The stream is cut into parts that ctest runs side by side; together they
// press more than a million keys. Each part's sessions start with nothing
// assigned, so the early saves of each stop at the first code without a
// symbol.
constexpr int kParts = 8;
constexpr int kSessionsPerPart = 2;
constexpr long kKeysPerSession = 65'536;
static_assert(kParts * kSessionsPerPart * kKeysPerSession >= 1'000'000);

class KeyStream : public ::testing::TestWithParam<int> {};

// The last two parts run on the empty and the full library.
SoakLibraryKind LibraryOfPart(int part) {
  if (part == kParts - 2) return SoakLibraryKind::Empty;
  if (part == kParts - 1) return SoakLibraryKind::FullIndex;
  return SoakLibraryKind::Mixed;
}

TEST_P(KeyStream, KeepsRangesAndEverySaveMatchesTheModel) {
  const SoakLibraryKind kind = LibraryOfPart(GetParam());
  const std::vector<Pairs> library = SoakLibrary(kind);
  ScratchFolder libraryFolder;
  testing::WriteLibrary(libraryFolder.path(), library);
  ScratchFolder saveFolder;
  SoakCounts counts;
  for (int session = 0; session < kSessionsPerPart; ++session) {
    const std::uint32_t seed = 20'240'601u + static_cast<std::uint32_t>(GetParam() * kSessionsPerPart + session);
    SCOPED_TRACE("seed " + std::to_string(seed));
    SoakSession run(seed, kKeysPerSession, library, libraryFolder, saveFolder, counts);
    const std::string fault = run.Run();
    ASSERT_EQ(fault, "") << "session " << session;
  }
  EXPECT_EQ(counts.keys, kSessionsPerPart * kKeysPerSession);
  // The stream reached every kind of save; only the mixed library has
  // symbols large enough for the image's limit.
  if (kind == SoakLibraryKind::Mixed) {
    EXPECT_GT(counts.limits, 0);
  }
  EXPECT_GT(counts.failedWrites, 0);
  EXPECT_GT(counts.redos, 0);
  EXPECT_GT(counts.saves - counts.limits - counts.failedWrites, 0);
  // Nothing but the saved fonts is left in the folder: no temporary file
  // of a save survives it.
  for (const auto& entry : std::filesystem::directory_iterator(saveFolder.path())) {
    const std::string file = entry.path().filename().string();
    EXPECT_TRUE(file.rfind("FONT", 0) == 0 && file.size() == 9) << file;
  }
  std::printf("soak part %d: %ld keys, %d saves (%d at the limit, %d failed writes, %d refused lines)\n", GetParam(),
              counts.keys, counts.saves, counts.limits, counts.failedWrites, counts.redos);
}

INSTANTIATE_TEST_SUITE_P(Soak, KeyStream, ::testing::Range(0, kParts));

}  // namespace
}  // namespace morvetha
