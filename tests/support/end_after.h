#pragma once
// An end from outside asked for after a given number of looks, put in
// force for the test's lifetime.

#include "platform/outside_end.h"

namespace morvetha::testing {

class EndAfter : public OutsideEndWatch {
 public:
  // The look after `calls` looks asks for the end.
  explicit EndAfter(int calls) : left_(calls) { SetOutsideEndWatch(this); }
  ~EndAfter() override { SetOutsideEndWatch(nullptr); }
  EndAfter(const EndAfter&) = delete;
  EndAfter& operator=(const EndAfter&) = delete;

  bool EndRequested() override { return --left_ < 0; }
  // -1 once the end has been asked for once.
  int Left() const { return left_; }

 private:
  int left_;
};

}  // namespace morvetha::testing
