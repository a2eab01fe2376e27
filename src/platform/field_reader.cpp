#include <cstdint>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {

namespace {

constexpr int kEndOfData = -1;
constexpr int kCtrlZ = 0x1A;
constexpr int kBlank = 0x20;
constexpr int kComma = ',';
constexpr int kCr = 0x0D;
constexpr int kLf = 0x0A;
constexpr int kTab = 0x09;
constexpr int kNul = 0x00;

// Larger than any magnitude that still rounds into the 16-bit range, so a
// digit string of any length saturates here instead of wrapping.
constexpr std::int32_t kSaturated = 1'000'000;

// The value of a field, built one character at a time so that a field of
// any length needs no storage: the sign, the integer digits (saturated),
// and of the fraction only what rounding needs.
class NumberScan {
 public:
  void Take(int c) {
    switch (state_) {
      case State::Leading:
        if (c == kBlank || c == kTab || c == kLf) return;
        if (c == '+' || c == '-') {
          negative_ = (c == '-');
          state_ = State::Sign;
          return;
        }
        state_ = State::Sign;
        Take(c);
        return;
      case State::Sign:
        if (IsDigit(c)) {
          state_ = State::Integer;
          Take(c);
        } else if (c == '.') {
          state_ = State::Fraction;
        } else {
          state_ = State::Done;
        }
        return;
      case State::Integer:
        if (IsDigit(c)) {
          magnitude_ = magnitude_ * 10 + (c - '0');
          if (magnitude_ > kSaturated) magnitude_ = kSaturated;
        } else if (c == '.') {
          state_ = State::Fraction;
        } else {
          state_ = State::Done;
        }
        return;
      case State::Fraction:
        if (!IsDigit(c)) {
          state_ = State::Done;
        } else if (!firstFractionSeen_) {
          firstFractionSeen_ = true;
          firstFraction_ = c - '0';
        } else if (c != '0') {
          fractionTail_ = true;
        }
        return;
      case State::Done:
        return;
    }
  }

  // The field's value rounded to the nearest integer, a half to the even
  // neighbour; throws "Overflow" outside -32768..32767.
  std::int16_t Value() const {
    std::int32_t rounded = magnitude_;
    const bool aboveHalf = firstFraction_ > 5 || (firstFraction_ == 5 && fractionTail_);
    const bool exactHalf = firstFraction_ == 5 && !fractionTail_;
    if (aboveHalf || (exactHalf && rounded % 2 == 1)) ++rounded;
    const std::int32_t value = negative_ ? -rounded : rounded;
    if (value < INT16_MIN || value > INT16_MAX) throw PlatformError("Overflow");
    return static_cast<std::int16_t>(value);
  }

 private:
  enum class State { Leading, Sign, Integer, Fraction, Done };
  static bool IsDigit(int c) { return c >= '0' && c <= '9'; }

  State state_ = State::Leading;
  bool negative_ = false;
  std::int32_t magnitude_ = 0;
  bool firstFractionSeen_ = false;
  int firstFraction_ = 0;
  bool fractionTail_ = false;
};

// The data end at the source's end or at a Ctrl-Z, which is never
// consumed, so every later look sees the end again.
int PeekData(FieldReader::Source& source) {
  const int c = source.Peek();
  return c == kCtrlZ ? kEndOfData : c;
}

void SkipBlanks(FieldReader::Source& source) {
  while (PeekData(source) == kBlank) source.Next();
}

// A CR, and a line feed right after it.
void ConsumeLineEnd(FieldReader::Source& source) {
  source.Next();
  if (PeekData(source) == kLf) source.Next();
}

}  // namespace

bool FieldReader::AtEnd() { return PeekData(source_) == kEndOfData; }

std::int16_t FieldReader::ReadField() {
  SkipBlanks(source_);
  if (PeekData(source_) == kEndOfData) throw PlatformError("Input past end of file");

  NumberScan number;
  bool afterLoneLf = false;
  int c = PeekData(source_);
  while (c != kEndOfData && c != kComma && c != kBlank && !(c == kCr && !afterLoneLf)) {
    source_.Next();
    if (c == kCr) {
      afterLoneLf = false;  // the CR after a lone line feed is skipped
    } else if (c != kNul) {
      number.Take(c);
      afterLoneLf = (c == kLf);
    }
    c = PeekData(source_);
  }

  if (c == kComma) {
    source_.Next();
  } else if (c == kCr) {
    ConsumeLineEnd(source_);
  } else if (c == kBlank) {
    SkipBlanks(source_);
    const int next = PeekData(source_);
    if (next == kComma) {
      source_.Next();
    } else if (next == kCr) {
      ConsumeLineEnd(source_);
    }
  }
  return number.Value();
}

}  // namespace morvetha
