// The picture characters: which typed characters each position of a picture takes.
#include "forms/sayget.h"

namespace forms {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Case matters: 'a' and 'x' are picture characters, but 'l' and 'y' are literals. Keep this list
// in step with PictureAccepts, where a character missing from the switch refuses all typing.
bool IsPictureChar(char c) {
  switch (c) {
    case '!':
    case '#':
    case '9':
    case 'A':
    case 'L':
    case 'X':
    case 'Y':
    case 'a':
    case 'x': return true;
    default: return false;
  }
}

void PutPictureLiterals(std::string& text, const std::string& picture) {
  // The shorter of the two ends the loop, so the text never grows.
  for (std::size_t i = 0; i < picture.size() && i < text.size(); ++i)
    if (!IsPictureChar(picture[i])) text[i] = picture[i];
}

bool PictureAccepts(char pictureChar, char c) {
  switch (pictureChar) {
    case '9': return isDigit(c) || c == ' ';
    case '#': return isDigit(c) || c == ' ' || c == '-' || c == '.';
    case 'A':
    // Blanks are refused here, unlike at '9' and '#'.
    case 'a': return isLetter(c);
    case 'L': return std::string_view("FNTYfnty").find(c) != std::string_view::npos;
    case 'Y': return std::string_view("NYny").find(c) != std::string_view::npos;
    // '!' takes any character, and SayGetPutChar does the change to upper case.
    case '!':
    case 'X':
    case 'x': return true;
    default: return false;
  }
}

}  // namespace forms
