/*
 * Puts a line of UTF-16 text into display order with a reduced form of the Unicode bidirectional
 * algorithm. Embedding marks give each character a level, then numbers and after them neutral
 * characters are resolved to a direction, and the two together yield a final level. Runs are
 * reversed from the highest level down. The passes share one vector of cells and depend on their
 * order, as each reads the kinds that the one before has left.
 */
#include "standin/gdi/fonts/VisualOrder.h"

#include <algorithm>
#include <vector>

#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr char16_t kEmbedLeftToRight = 0x202A;
constexpr char16_t kEmbedRightToLeft = 0x202B;
constexpr char16_t kEndEmbedding = 0x202C;

enum class Kind { Left, Right, Number, Neutral };

// Text at an odd level runs from right to left.
struct Cell {
  char16_t character;
  Kind kind;
  int level;
};

bool IsOdd(int level) { return level % 2 != 0; }
Kind DirectionOf(int level) { return IsOdd(level) ? Kind::Right : Kind::Left; }

Kind Classify(char16_t c) {
  // The digits from U+0660 lie within the first right-to-left range below, so digits must be
  // tested first.
  if ((c >= u'0' && c <= u'9') || (c >= 0x0660 && c <= 0x0669)) return Kind::Number;
  if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
      (c >= 0xFE70 && c <= 0xFEFC)) {
    return Kind::Right;
  }
  // Surrogates are above U+3040 and count as Left; they end at an even level, so a pair keeps its
  // order.
  return ToUpper(c) != ToLower(c) || c >= 0x3040 ? Kind::Left : Kind::Neutral;
}

std::vector<Cell> Embed(std::u16string_view text) {
  std::vector<Cell> cells;
  std::vector<int> levels = {0};
  for (const char16_t c : text) {
    // An opening mark moves to the next higher odd or even level: from 0 the two marks give 1 and
    // 2, from 1 they give 3 and 2.
    if (c == kEmbedRightToLeft) levels.push_back((levels.back() + 1) | 1);
    if (c == kEmbedLeftToRight) levels.push_back((levels.back() + 2) & ~1);
    cells.push_back({c, Classify(c), levels.back()});
    // The closing mark is stored before the pop and so has the level that it closes. A surplus one
    // leaves the base level in place.
    if (c == kEndEmbedding && levels.size() > 1) levels.pop_back();
  }
  return cells;
}

// A separator between digits belongs to the number, and a number in left-to-right text is such
// text.
void ResolveNumbers(std::vector<Cell>& cells) {
  for (size_t i = 1; i + 1 < cells.size(); ++i) {
    if (cells[i - 1].kind == Kind::Number && cells[i + 1].kind == Kind::Number &&
        std::u16string_view(u".,:/+-").find(cells[i].character) != std::u16string_view::npos) {
      cells[i].kind = Kind::Number;
    }
  }
  Kind strong = Kind::Left;
  int level = 0;
  for (Cell& cell : cells) {
    if (cell.level != level) strong = DirectionOf(level = cell.level);
    if (cell.kind == Kind::Left || cell.kind == Kind::Right) strong = cell.kind;
    if (cell.kind == Kind::Number && strong == Kind::Left) cell.kind = Kind::Left;
  }
}

// Neutral characters follow their neighbours where these agree, and otherwise the embedding.
void ResolveNeutrals(std::vector<Cell>& cells) {
  for (size_t start = 0; start < cells.size(); ++start) {
    if (cells[start].kind != Kind::Neutral) continue;
    const int level = cells[start].level;
    size_t end = start;
    while (end < cells.size() && cells[end].kind == Kind::Neutral && cells[end].level == level)
      ++end;
    // For the first cell start - 1 wraps round, and the bounds test answers with the embedding's
    // direction. A kind still Number counts as Right, since ResolveNumbers has turned numbers in
    // left-to-right text into Left.
    const auto side = [&](size_t i) {
      if (i >= cells.size() || cells[i].level != level) return DirectionOf(level);
      return cells[i].kind == Kind::Left ? Kind::Left : Kind::Right;
    };
    const Kind kind = side(start - 1) == side(end) ? side(end) : DirectionOf(level);
    for (size_t i = start; i < end; ++i) cells[i].kind = kind;
  }
}

// Right ends at an odd level, Left and Number at an even one. A Number becomes 2 from level 0 as
// well as from level 1.
int FinalLevel(const Cell& cell) {
  if (cell.kind == DirectionOf(cell.level)) return cell.level;
  return cell.level + (cell.kind == Kind::Number && !IsOdd(cell.level) ? 2 : 1);
}

char16_t Mirrored(char16_t c) {
  constexpr std::u16string_view kPairs = u"()<>[]{}";
  const size_t at = kPairs.find(c);
  // Partners are neighbours in the table, so flipping the lowest bit of the index swaps them.
  return at == std::u16string_view::npos ? c : kPairs[at ^ 1];
}

// A cell is turned once for each level up to its own. With A and B read from the right, AB12 has
// levels 1 1 2 2; it becomes AB21 at level 2 and 12BA at level 1.
void ReverseRunsFrom(int level, std::vector<Cell>& cells) {
  const auto inside = [level](const Cell& cell) { return cell.level >= level; };
  for (auto end = cells.begin(); end != cells.end();) {
    const auto start = std::find_if(end, cells.end(), inside);
    end = std::find_if_not(start, cells.end(), inside);
    std::reverse(start, end);
  }
}

}  // namespace

bool IsDirectionMark(char16_t character) {
  return character >= kEmbedLeftToRight && character <= kEndEmbedding;
}

std::u16string ToVisualOrder(std::u16string_view text) {
  std::vector<Cell> cells = Embed(text);
  ResolveNumbers(cells);
  ResolveNeutrals(cells);
  int highest = 0;
  for (Cell& cell : cells) highest = std::max(highest, cell.level = FinalLevel(cell));
  for (int level = highest; level > 0; --level) ReverseRunsFrom(level, cells);

  std::u16string visual;
  for (const Cell& cell : cells) {
    visual += IsOdd(cell.level) ? Mirrored(cell.character) : cell.character;
  }
  return visual;
}

}  // namespace standin
