/*
 * Reads the text once from front to back, with at_ as the place reached and shared by all the
 * reading methods. Run takes the declaration, the root element and what surrounds it; Element
 * calls itself for each child, so the open tags live on the call stack. Small readers such as Take
 * and Comment move at_ only when they find what they look for. The first failure is kept in error_
 * and ends the reading.
 */
#pragma once
// A small well-formedness check of XML text: one root element, matched
// tags, quoted and unique attributes, known character references, and
// nothing but markup, comments and blanks outside the root. Enough for the
// SVG files the tools write; no DTDs, CDATA or processing instructions
// besides the XML declaration.

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace morvetha::tools::testing {

class XmlCheck {
 public:
  // "" when well-formed, otherwise what is wrong and where.
  static std::string Problem(std::string_view text) { return XmlCheck(text).Run(); }

 private:
  // Only a view is kept, so the text must outlive the object; Problem sees to that by running the
  // check within one expression.
  explicit XmlCheck(std::string_view text) : text_(text) {}

  std::string Run() {
    if (text_.starts_with("<?xml")) {
      const auto end = text_.find("?>");
      if (end == std::string_view::npos) return Fail("unclosed XML declaration");
      at_ = end + 2;
    }
    SkipMisc();
    if (!Peek('<')) return Fail("no root element");
    if (!Element()) return error_;
    SkipMisc();
    if (!error_.empty()) return error_;
    if (at_ != text_.size()) return Fail("text after the root element");
    return "";
  }

  // Keeps the first message, since a later one may be a mere consequence: an unclosed comment
  // inside an element also leads to "is never closed".
  std::string Fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at offset " + std::to_string(at_);
    return error_;
  }
  bool Refuse(const std::string& what) {
    Fail(what);
    return false;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(std::string_view s) {
    if (text_.substr(at_).starts_with(s)) {
      at_ += s.size();
      return true;
    }
    return false;
  }
  void SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Returns true for an unclosed comment too, as it has been consumed. Moving at_ to the end stops
  // the callers' loops, and the error is already recorded.
  bool Comment() {
    if (!Take("<!--")) return false;
    const auto end = text_.find("-->", at_);
    if (end == std::string_view::npos) {
      Fail("unclosed comment");
      at_ = text_.size();
    } else {
      at_ = end + 3;
    }
    return true;
  }
  void SkipMisc() {
    for (SkipBlanks(); Comment(); SkipBlanks()) {
    }
  }
  // Gives an empty string and leaves at_ alone when no name can begin here; callers treat that as
  // an error.
  std::string Name() {
    const std::size_t start = at_;
    auto first = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
    auto rest = [&](char c) { return first(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    if (at_ < text_.size() && first(text_[at_])) {
      for (++at_; at_ < text_.size() && rest(text_[at_]); ++at_) {
      }
    }
    return std::string(text_.substr(start, at_ - start));
  }
  // Expects at_ on the ampersand and moves past the semicolon only for a known reference, so a
  // failure is reported at the ampersand. "&#x26;" leaves the digits "26" to test as hexadecimal,
  // and "&#x;" fails for having none.
  bool Reference() {
    const auto end = text_.find(';', at_);
    if (end == std::string_view::npos) return false;
    const std::string_view ref = text_.substr(at_ + 1, end - at_ - 1);
    bool known = ref == "amp" || ref == "lt" || ref == "gt" || ref == "quot" || ref == "apos";
    if (!known && ref.size() > 1 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      known = !digits.empty();
      for (char c : digits) known = known && (hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)));
    }
    if (known) at_ = end + 1;
    return known;
  }
  // Expects at_ on the opening bracket and, on success, leaves it behind the element's end. On
  // false an error has been recorded, so a parent just passes false on.
  bool Element() {
    ++at_;  // '<'
    const std::string name = Name();
    if (name.empty()) return Refuse("a tag without a name");
    std::set<std::string> attributes;
    while (true) {
      const std::size_t before = at_;
      SkipBlanks();
      if (Take("/>")) return true;
      if (Take(">")) break;
      // If nothing was skipped since the last attribute or the tag's name, the two run together,
      // as in x="1"y="2". The tag's end is tried first because it needs no blank.
      if (at_ == before) return Refuse("no blank before an attribute of <" + name + ">");
      const std::string attribute = Name();
      if (attribute.empty()) return Refuse("a bad attribute in <" + name + ">");
      if (!attributes.insert(attribute).second) return Refuse("attribute " + attribute + " twice");
      SkipBlanks();
      if (!Take("=")) return Refuse("attribute " + attribute + " without a value");
      SkipBlanks();
      if (!Peek('"') && !Peek('\'')) return Refuse("attribute " + attribute + " not quoted");
      const char quote = text_[at_++];
      while (at_ < text_.size() && text_[at_] != quote) {
        if (text_[at_] == '<') return Refuse("'<' in attribute " + attribute);
        if (text_[at_] == '&') {
          if (!Reference()) return Refuse("a bad reference in attribute " + attribute);
        } else {
          ++at_;
        }
      }
      // The loop above stops at the matching quote or at the end of the text, and only the former
      // passes here. The other kind of quote is plain text inside the value.
      if (!Take(std::string_view(&quote, 1))) return Refuse("unclosed attribute " + attribute);
    }
    while (at_ < text_.size()) {
      // End tags and comments also begin with an opening bracket, so both are tried before a child
      // element. In "<a><b></a></b>" the inner call reads the name "a" where it needs "b" and
      // refuses.
      if (Take("</")) {
        if (Name() != name) return Refuse("</...> does not close <" + name + ">");
        SkipBlanks();
        if (!Take(">")) return Refuse("unclosed end tag of <" + name + ">");
        return true;
      }
      if (Comment()) continue;
      if (Peek('<')) {
        if (!Element()) return false;
      } else if (Peek('&')) {
        if (!Reference()) return Refuse("a bad reference in <" + name + ">");
      } else {
        ++at_;
      }
    }
    return Refuse("<" + name + "> is never closed");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace morvetha::tools::testing
