// Edit-descriptor formats, parsed once: "(1X,I4,T43,I4,10X,F12.3)"_fmt is the compiled
// form of that format, built by the compiler (a malformed format does not compile).
//
// A format is a parenthesised list of 'text' (a doubled apostrophe stands for one), nX,
// Tc, /, Iw, Fw.d, Aw and A, each item optionally preceded by a repeat count, and
// parenthesised groups with repeat counts. The compiled form is a flat list of
// operations: a group is an Open and a Close that name each other, and the literal texts
// are kept in one text pool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct FormatOp {
  enum class Kind : std::uint8_t { kText, kSkip, kTab, kSlash, kInteger, kReal, kChars, kOpen, kClose };
  Kind kind = Kind::kText;
  std::uint8_t decimals = 0;  // d of Fw.d
  std::uint16_t repeat = 1;   // data items, / and groups
  std::uint16_t width = 0;    // Iw, Fw.d, Aw (0 for a bare A); n of nX; c of Tc
  std::uint16_t text = 0;     // Text: offset in the text pool; Open and Close: the partner's index
  std::uint16_t length = 0;   // Text: length
};

inline constexpr bool IsDataOp(FormatOp::Kind k) {
  return k == FormatOp::Kind::kInteger || k == FormatOp::Kind::kReal || k == FormatOp::Kind::kChars;
}

// A compiled format as the writer reads it.
struct FormatView {
  std::span<const FormatOp> ops;
  std::string_view text;
  std::size_t revert = 0;  // where the list starts again when values remain
  bool hasData = false;
};

namespace formatparse {

// Parses `f` into `ops` and `text` (each with room for f.size() entries).
class Parser {
 public:
  constexpr Parser(std::string_view f, FormatOp* ops, char* text) : f_(f), ops_(ops), text_(text) {}

  constexpr void parse() {
    skipBlanks();
    expect('(');
    parseList(true);
    skipBlanks();
    if (pos_ != f_.size()) fail("text after the closing parenthesis");
  }

  std::size_t opCount = 0;
  std::size_t textCount = 0;
  std::size_t revert = 0;
  bool hasData = false;

 private:
  [[noreturn]] void fail(const char* what) const {
    throw std::logic_error("bad format \"" + std::string(f_) + "\": " + what);
  }
  constexpr void skipBlanks() {
    while (pos_ < f_.size() && f_[pos_] == ' ') ++pos_;
  }
  constexpr char peek() const { return pos_ < f_.size() ? f_[pos_] : '\0'; }
  constexpr void expect(char c) {
    if (peek() != c) fail("unexpected character");
    ++pos_;
  }
  constexpr bool atDigit() const { return peek() >= '0' && peek() <= '9'; }
  constexpr std::uint16_t number() {
    if (!atDigit()) fail("number expected");
    unsigned n = 0;
    while (atDigit()) {
      n = n * 10 + static_cast<unsigned>(f_[pos_++] - '0');
      if (n > 0xFFFF) fail("number too large");
    }
    return static_cast<std::uint16_t>(n);
  }
  constexpr FormatOp& add(FormatOp::Kind kind) {
    FormatOp& op = ops_[opCount++];
    op.kind = kind;
    return op;
  }

  // Items up to and including the closing parenthesis of the current list.
  constexpr void parseList(bool outermost) {
    for (;;) {
      skipBlanks();
      if (peek() == ')') {
        ++pos_;
        return;
      }
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      if (peek() == '\0') fail("missing closing parenthesis");
      parseItem(outermost);
    }
  }

  constexpr void parseItem(bool outermost) {
    using K = FormatOp::Kind;
    if (peek() == '\'') {
      ++pos_;
      FormatOp& op = add(K::kText);
      op.text = static_cast<std::uint16_t>(textCount);
      for (;;) {
        if (peek() == '\0') fail("unterminated literal");
        char c = f_[pos_++];
        if (c == '\'') {
          if (peek() != '\'') break;
          ++pos_;  // a doubled apostrophe stands for one
        }
        text_[textCount++] = c;
      }
      op.length = static_cast<std::uint16_t>(textCount - op.text);
      return;
    }
    bool counted = atDigit();
    std::uint16_t count = counted ? number() : 1;
    skipBlanks();
    char c = peek();
    if (c == '\0') fail("descriptor expected");
    ++pos_;
    switch (c) {
      case 'X': add(K::kSkip).width = count; return;
      case '/': add(K::kSlash).repeat = count; return;
      case '(': {
        std::size_t open = opCount;
        if (outermost) revert = open;
        add(K::kOpen).repeat = count;
        parseList(false);
        FormatOp& close = add(K::kClose);
        close.text = static_cast<std::uint16_t>(open);
        ops_[open].text = static_cast<std::uint16_t>(opCount - 1);
        return;
      }
      case 'T': {
        if (counted) fail("repeat count before T");
        std::uint16_t column = number();
        add(K::kTab).width = column;
        return;
      }
      case 'I':
      case 'F':
      case 'A': {
        FormatOp op;
        op.kind = c == 'I' ? K::kInteger : c == 'F' ? K::kReal : K::kChars;
        op.repeat = count;
        if (c != 'A' || atDigit()) op.width = number();
        if (c == 'F') {
          expect('.');
          std::uint16_t d = number();
          if (d > 0xFF) fail("too many decimals");
          op.decimals = static_cast<std::uint8_t>(d);
        }
        add(op.kind) = op;
        hasData = true;
        return;
      }
      default: fail("unknown descriptor");
    }
  }

  std::string_view f_;
  FormatOp* ops_;
  char* text_;
  std::size_t pos_ = 0;
};

}  // namespace formatparse

// The compiled form of a format of at most N characters.
template <std::size_t N>
struct CompiledFormat {
  std::array<FormatOp, N> ops{};
  std::array<char, N> text{};
  std::size_t opCount = 0;
  std::size_t textCount = 0;
  std::size_t revert = 0;
  bool hasData = false;

  // Throws std::logic_error for a malformed format (at compile time: does not compile).
  constexpr explicit CompiledFormat(std::string_view format) {
    if (format.size() > N) throw std::logic_error("format longer than its room");
    formatparse::Parser p(format, ops.data(), text.data());
    p.parse();
    opCount = p.opCount;
    textCount = p.textCount;
    revert = p.revert;
    hasData = p.hasData;
  }

  constexpr FormatView view() const {
    return FormatView{std::span<const FormatOp>(ops.data(), opCount), std::string_view(text.data(), textCount), revert,
                      hasData};
  }
};

// A string literal as a template argument.
template <std::size_t N>
struct FormatLiteral {
  char chars[N]{};
  constexpr FormatLiteral(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr std::string_view view() const { return std::string_view(chars, N - 1); }
};

template <FormatLiteral S>
inline constexpr CompiledFormat<sizeof(S.chars)> kCompiledFormat{S.view()};

template <FormatLiteral S>
constexpr FormatView operator""_fmt() {
  return kCompiledFormat<S>.view();
}

}  // namespace engine
