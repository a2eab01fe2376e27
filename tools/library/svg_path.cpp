/*
 * Reads path data in one pass with a single cursor, turning commands into chains of points. The
 * main loop picks the command, explicit or repeated, and its handler consumes exactly one set of
 * numbers, so the loop always resumes at a command letter or at the next set. Lines, curves and
 * arcs all draw through the same line step, which moves the current point and collects the open
 * stroke. A moveto, a closepath or the end of the data files that stroke. The first error throws,
 * and no partial result is returned.
 */
#include "svg_path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace morvetha::hershey {

namespace {

// The bound on a chain of n equal steps along a curve with second
// derivative at most `bend`: no point strays more than bend / (8 n^2).
int StepsWithin(double bend, double tolerance) {
  // This is the bound solved for n. A bend of 600 with a tolerance of 0.25 gives sqrt(300) = 17.3,
  // so 18 steps; a straight curve has bend 0 and gets the minimum of one.
  const double steps = std::ceil(std::sqrt(bend / (8 * tolerance)));
  constexpr double kMostSteps = 4096;  // far past what a symbol of 500 pairs can hold
  return steps < 1 ? 1 : static_cast<int>(std::min(steps, kMostSteps));
}

double Length(double x, double y) { return std::hypot(x, y); }

class PathReader {
 public:
  PathReader(std::string_view data, double tolerance) : data_(data), tolerance_(tolerance) {}

  std::vector<PathStroke> Read() {
    SkipSeparators();
    char command = 0;
    while (at_ < data_.size()) {
      if (IsCommandLetter(data_[at_])) {
        if (command == 0 && data_[at_] != 'M' && data_[at_] != 'm') {
          Fail("the path begins with " + Quoted(data_[at_]) + " where a moveto (M or m) belongs");
        }
        command = data_[at_++];
      } else if (std::isalpha(static_cast<unsigned char>(data_[at_]))) {
        Fail("unknown path command " + Quoted(data_[at_]));
      } else if (command == 0) {
        Fail("the path begins with " + Quoted(data_[at_]) + " where a moveto (M or m) belongs");
      } else if (command == 'Z' || command == 'z') {
        // A closepath consumes no characters, so repeating it on a number would leave the cursor
        // in place and the loop would never end.
        Fail("a number after closepath (" + std::string(1, command) + ")");
      }
      // After a moveto's first pair, further pairs are linetos.
      command = Do(command);
      SkipSeparators();
    }
    // The last stroke has no moveto after it to file it.
    EndStroke();
    return std::move(strokes_);
  }

 private:
  static bool IsCommandLetter(char c) {
    return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
  }
  static std::string Quoted(char c) { return "\"" + std::string(1, c) + "\""; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw PathError("path data, character " + std::to_string(at_ + 1) + ": " + what);
  }

  void SkipSeparators() {
    while (at_ < data_.size() && (data_[at_] == ' ' || data_[at_] == ',' || data_[at_] == '\t' || data_[at_] == '\n' ||
                                  data_[at_] == '\r' || data_[at_] == '\f')) {
      ++at_;
    }
  }

  bool NumberFollows() {
    SkipSeparators();
    if (at_ >= data_.size()) return false;
    const char c = data_[at_];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
  }

  // Finds the number's end itself because numbers may touch: "10-5" is 10 and -5, and "1.5.5" is
  // 1.5 and .5. The cursor moves only on success, so an error names the position where the number
  // starts.
  double Number(char command) {
    if (!NumberFollows()) Fail("a number is missing after " + std::string(1, command));
    // The grammar's longest number: sign, digits, fraction, exponent.
    std::size_t end = at_;
    if (data_[end] == '+' || data_[end] == '-') ++end;
    const std::size_t digits = end;
    while (end < data_.size() && std::isdigit(static_cast<unsigned char>(data_[end]))) ++end;
    if (end < data_.size() && data_[end] == '.') {
      ++end;
      while (end < data_.size() && std::isdigit(static_cast<unsigned char>(data_[end]))) ++end;
    }
    // Refuses a sign or a point without digits, while "1." and ".5" pass.
    if (end == digits || (end == digits + 1 && data_[digits] == '.'))
      Fail("a number is missing after " + std::string(1, command));
    if (end < data_.size() && (data_[end] == 'e' || data_[end] == 'E')) {
      std::size_t exponent = end + 1;
      if (exponent < data_.size() && (data_[exponent] == '+' || data_[exponent] == '-')) ++exponent;
      // An e counts as an exponent only when digits follow; otherwise it is left for the main
      // loop, which reports it as an unknown command.
      if (exponent < data_.size() && std::isdigit(static_cast<unsigned char>(data_[exponent]))) {
        end = exponent;
        while (end < data_.size() && std::isdigit(static_cast<unsigned char>(data_[end]))) ++end;
      }
    }
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    const std::size_t start = at_ + (data_[at_] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(data_.data() + start, data_.data() + end, value);
    if (result.ec != std::errc() || !std::isfinite(value)) Fail("the number is out of range");
    at_ = end;
    return value;
  }

  // An arc's flags are one digit each and may stand without separators.
  bool Flag(char command) {
    SkipSeparators();
    // In "0110 20" the flags are 0 and 1 and the point is (10, 20); Number would have taken 0110
    // as one value.
    if (at_ >= data_.size() || (data_[at_] != '0' && data_[at_] != '1'))
      Fail("a flag (0 or 1) is missing after " + std::string(1, command));
    return data_[at_++] == '1';
  }

  PathPoint Point(char command, bool relative) {
    // x and y are read in separate statements because each call advances the cursor. The current
    // point stays put until a curve is drawn, so all relative pairs of one curve count from its
    // start.
    const double x = Number(command);
    const double y = Number(command);
    return relative ? PathPoint{current_.x + x, current_.y + y} : PathPoint{x, y};
  }

  void EndStroke() {
    // The stroke is either empty or holds at least two points, as LineTo adds the start along with
    // the first end. The clear matters after the move too, since a moved-from vector has no
    // guaranteed content.
    if (stroke_.size() >= 2) strokes_.push_back(std::move(stroke_));
    stroke_.clear();
  }

  void LineTo(PathPoint to) {
    // The start is added only when something is drawn, so a moveto alone leaves no stroke, and a
    // line right after a closepath begins at the point it returned to.
    if (stroke_.empty()) stroke_.push_back(current_);
    stroke_.push_back(to);
    current_ = to;
  }

  // Runs one command with its numbers (a moveto's first pair only);
  // returns the command that implicit repeats continue with.
  char Do(char command) {
    const bool relative = command >= 'a';
    const char upper = static_cast<char>(relative ? command - 'a' + 'A' : command);
    const char repeat = upper == 'M' ? (relative ? 'l' : 'L') : command;
    // Control points count for a smooth curve only right after a curve of its kind.
    const char previous = lastUpper_;
    // The previous command is saved before this overwrite, and implicit repeats pass here too, so
    // a run of S or T pairs keeps reflecting.
    lastUpper_ = upper;
    switch (upper) {
      case 'M':
        EndStroke();
        // Point still sees the old current point, which a relative moveto counts from. At the
        // start of the data that is (0, 0), so a leading m acts like M.
        current_ = start_ = Point(command, relative);
        return repeat;
      case 'Z':
        if (!stroke_.empty()) LineTo(start_);
        EndStroke();
        current_ = start_;
        return command;
      case 'L':
        LineTo(Point(command, relative));
        return repeat;
      case 'H': {
        const double x = Number(command);
        LineTo({relative ? current_.x + x : x, current_.y});
        return repeat;
      }
      case 'V': {
        const double y = Number(command);
        LineTo({current_.x, relative ? current_.y + y : y});
        return repeat;
      }
      case 'C': {
        const PathPoint c1 = Point(command, relative);
        const PathPoint c2 = Point(command, relative);
        Cubic(c1, c2, Point(command, relative));
        return repeat;
      }
      case 'S': {
        const PathPoint c1 = previous == 'C' || previous == 'S' ? Reflected() : current_;
        const PathPoint c2 = Point(command, relative);
        Cubic(c1, c2, Point(command, relative));
        return repeat;
      }
      case 'Q': {
        const PathPoint c = Point(command, relative);
        Quadratic(c, Point(command, relative));
        return repeat;
      }
      case 'T': {
        const PathPoint c = previous == 'Q' || previous == 'T' ? Reflected() : current_;
        Quadratic(c, Point(command, relative));
        return repeat;
      }
      default: {  // 'A'
        const double rx = Number(command);
        const double ry = Number(command);
        const double rotation = Number(command);
        const bool large = Flag(command);
        const bool sweep = Flag(command);
        Arc(rx, ry, rotation, large, sweep, Point(command, relative));
        return repeat;
      }
    }
  }

  // Mirrors the last control point through the current point: with the current point at (10, 0)
  // and the control at (8, 3) the result is (12, -3), which continues the curve's direction.
  PathPoint Reflected() const { return {2 * current_.x - control_.x, 2 * current_.y - control_.y}; }

  void Cubic(PathPoint c1, PathPoint c2, PathPoint to) {
    // A copy, because each LineTo below moves the current point while the formula needs the
    // curve's start.
    const PathPoint p0 = current_;
    // |B''| <= 6 max(|p0 - 2 c1 + c2|, |c1 - 2 c2 + to|).
    const double bend = 6 * std::max(Length(p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y),
                                     Length(c1.x - 2 * c2.x + to.x, c1.y - 2 * c2.y + to.y));
    // For (0, 0), (0, 10), (10, 10), (10, 0) both lengths are 14.14 and the bend is 84.9. A
    // tolerance of 0.25 then gives sqrt(42.4) = 6.5, so 7 steps: six computed points and the exact
    // end.
    const int steps = StepsWithin(bend, tolerance_);
    for (int i = 1; i < steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      LineTo({a * p0.x + b * c1.x + c * c2.x + d * to.x, a * p0.y + b * c1.y + c * c2.y + d * to.y});
    }
    LineTo(to);
    control_ = c2;
  }

  void Quadratic(PathPoint c, PathPoint to) {
    const PathPoint p0 = current_;
    // A quadratic's second derivative is constant, so this is its exact length and not just a
    // bound.
    const double bend = 2 * Length(p0.x - 2 * c.x + to.x, p0.y - 2 * c.y + to.y);
    const int steps = StepsWithin(bend, tolerance_);
    for (int i = 1; i < steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double u = 1 - t;
      LineTo({u * u * p0.x + 2 * u * t * c.x + t * t * to.x, u * u * p0.y + 2 * u * t * c.y + t * t * to.y});
    }
    LineTo(to);
    control_ = c;
  }

  // The endpoint form turned into centre and angles, as SVG defines it
  // (radii too small for the two ends are scaled up until they fit).
  void Arc(double rx, double ry, double rotationDegrees, bool large, bool sweep, PathPoint to) {
    const PathPoint from = current_;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // Leaving here also keeps the centre formula from dividing 0 by 0, as the half chord would be
    // zero.
    if (from.x == to.x && from.y == to.y) return;  // SVG leaves such an arc out
    if (rx == 0 || ry == 0) {
      LineTo(to);
      return;
    }
    const double phi = rotationDegrees * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Above 1 the ellipse cannot span the two ends. Radii of 5 for ends 20 apart give lambda 4, so
    // both double to 10 and the centre falls midway.
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // With radii that only just fit, rounding can push the numerator slightly below 0, which the
    // square root must not see.
    double factor = std::sqrt(std::max(0.0, numerator / denominator));
    if (large == sweep) factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x + to.x) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y + to.y) / 2;
    const double theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - theta1;
    // The difference of two atan2 results may run the wrong way round. From 170 to -170 degrees it
    // is -340, which a positive sweep turns into 20.
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    // Per unit of angle the second derivative is at most the larger radius.
    const int steps = StepsWithin(std::max(rx, ry) * delta * delta, tolerance_);
    // The chain's parameter runs from 0 to 1 over the whole sweep, hence delta squared in the
    // bound: a quarter circle of radius 10 has bend 24.7 and, at tolerance 0.25, takes 4 steps.
    for (int i = 1; i < steps; ++i) {
      const double angle = theta1 + delta * i / steps;
      const double ex = rx * std::cos(angle), ey = ry * std::sin(angle);
      LineTo({cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy});
    }
    LineTo(to);
  }

  std::string_view data_;
  double tolerance_;
  std::size_t at_ = 0;
  PathPoint current_;
  PathPoint start_;
  PathPoint control_;  // the last curve's last control point
  char lastUpper_ = 0;
  PathStroke stroke_;
  std::vector<PathStroke> strokes_;
};

}  // namespace

std::vector<PathStroke> ReadSvgPath(std::string_view data, double tolerance) {
  // Each call uses a fresh reader, since Read moves its strokes out. The tolerance must be above
  // 0, as the step count divides by it.
  return PathReader(data, tolerance).Read();
}

}  // namespace morvetha::hershey
