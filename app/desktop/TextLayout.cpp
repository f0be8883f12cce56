/*
 * Turns a label's text into positioned lines in two stages: LayoutText first splits and wraps the
 * text, then places each line once the line count, and so the block height, is known. Widths come
 * only from the caller's measure function, which must use the same font and size as the drawing.
 */
#include "app/desktop/TextLayout.h"

namespace strikeline::desktop {
namespace {

// Starts with one paragraph, so empty text still gives one line, and "a\n" gives two. Dropping
// '\r' makes CRLF behave like '\n'.
std::vector<std::string> SplitParagraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else if (c != '\r')
      out.back() += c;
  }
  return out;
}

// Greedy: as many words on a line as fit; spaces between words are kept as one.
void BreakParagraph(const std::string& paragraph, float maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  std::vector<std::string> words;
  std::string word;
  for (char c : paragraph) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  // A blank paragraph keeps its empty line, so it still takes up height.
  if (words.empty()) {
    lines.emplace_back();
    return;
  }
  std::string line;
  for (const std::string& w : words) {
    // Words are never empty, so an empty line means none is placed yet. The first word is taken
    // unmeasured, which lets an overlong one overflow.
    if (line.empty()) {
      line = w;
      continue;
    }
    const std::string longer = line + " " + w;
    if (measure(longer) <= maxWidth) {
      line = longer;
    } else {
      lines.push_back(std::move(line));
      line = w;
    }
  }
  lines.push_back(std::move(line));
}

// Column and Row rely on the enum running row by row from the upper left: value 5 is row 1, column
// 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

std::vector<TextLine> LayoutText(const std::string& text, const Rect& box, float lineHeight, TextAnchor anchor,
                                 const MeasureText& measure) {
  std::vector<std::string> lines;
  for (const std::string& p : SplitParagraphs(text)) BreakParagraph(p, box.width, measure, lines);

  // With yMin 0, height 100 and two lines of 20, the block is 40 high and top is 100, 70 or 40 for
  // upper, middle or lower.
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = box.yMax();  // upper
  if (Row(anchor) == 1) top = box.yMin() + (box.height + blockHeight) / 2;
  if (Row(anchor) == 2) top = box.yMin() + blockHeight;

  std::vector<TextLine> out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    TextLine l;
    l.text = std::move(lines[i]);
    l.width = l.text.empty() ? 0 : measure(l.text);
    // y is the line's bottom edge, hence i + 1: a top of 70 puts the lines at 50 and 30.
    l.y = top - lineHeight * static_cast<float>(i + 1);
    l.x = box.xMin();
    if (Column(anchor) == 1) l.x = box.xMin() + (box.width - l.width) / 2;
    if (Column(anchor) == 2) l.x = box.xMax() - l.width;
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace strikeline::desktop
