#include "gdi/text/PassthroughText.h"

#include <algorithm>

#include "driver/core/base/prtdev.h"
#include "settings/printer/FunctionCharacters.h"

namespace kestrun {
namespace {

// Moves what precedes the first `sequence` of `text`, and the sequence, into `pieces`.
bool CutOffSequence(WideView& text, WideView sequence, std::vector<WideView>& pieces) {
  const size_t at = sequence.empty() ? WideView::npos : text.find(sequence);
  if (at == WideView::npos) return false;
  if (at > 0) pieces.push_back(text.substr(0, at));
  pieces.push_back(text.substr(at, sequence.size()));
  text.remove_prefix(at + sequence.size());
  return true;
}

bool NeedsLineBreak(const prtdev& device, const TextPlace& place) {
  return device.GetPassthroughSettings().add_crlf &&
         !device.IsOnCommandTextLine(place.position.x, place.position.y, place.quadrant);
}

void RememberPlace(prtdev& device, const TextPlace& place) {
  device.SetCommandTextPosition(place.position.x, place.position.y, place.quadrant);
}

// False for a piece that is ordinary text.
bool ConsumePiece(prtdev& device, WideView piece, const TextPlace& place) {
  const PassthroughSettings& settings = device.GetPassthroughSettings();
  CommandText& command = device.GetCommandText();
  const bool is_start = piece == settings.starting_sequence.Wide();
  if (!command.open) {
    if (!is_start) return false;
    command.open = true;
    RememberPlace(device, place);
  } else if (piece == settings.ending_sequence.Wide()) {
    command.open = false;
    device.FlushCommandText();
  } else if (is_start) {
    device.AppendCommandText(piece);
  } else {
    if (!command.text.IsEmpty() && NeedsLineBreak(device, place)) device.AppendCommandText("\r\n");
    device.AppendCommandText(piece);
    RememberPlace(device, place);
  }
  return true;
}

}  // namespace

std::vector<WideView> SplitAtEscapeSequences(WideView text, WideView starting, WideView ending) {
  if (!text.empty() && text == ending) return {text};
  std::vector<WideView> pieces;
  while (!text.empty()) {
    WideView part = text.substr(0, starting.empty() ? WideView::npos : text.find(starting));
    text.remove_prefix(part.size());
    CutOffSequence(part, ending, pieces);
    if (!part.empty()) pieces.push_back(part);
    CutOffSequence(text, starting, pieces);
  }
  return pieces;
}

void PassTextThrough(prtdev& device, WideView text, const TextPlace& place) {
  OString line = text;
  if (!device.IsPassthroughBufferEmpty() && NeedsLineBreak(device, place)) line.Insert(0, "\r\n");
  const char function_character = device.GetDriverSettings().GetFunctionCharacter();
  device.AppendPassthroughData(AsBytes(ExpandFunctionCharacters(
      line.Narrow(), function_character, 0, device.GetIncludedFileBudget())));
  RememberPlace(device, place);
}

size_t ExtractCommandText(prtdev& device, WideString& text, const TextPlace& place) {
  const PassthroughSettings& settings = device.GetPassthroughSettings();
  size_t consumed = 0;
  for (const WideView piece : SplitAtEscapeSequences(text, settings.starting_sequence.Wide(),
                                                     settings.ending_sequence.Wide())) {
    if (!ConsumePiece(device, piece, place)) continue;
    std::fill_n(text.begin() + (piece.data() - text.data()), piece.size(), TEXT(' '));
    consumed += piece.size();
  }
  return consumed;
}

}  // namespace kestrun
